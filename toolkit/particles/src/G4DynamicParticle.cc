/*
 * Holds the state of one moving particle: a shared G4ParticleDefinition, a direction, a kinetic
 * energy, and per-particle copies of mass, charge, spin and magnetic moment that SetDefinition
 * resets from the definition. The setters turn a momentum into a direction plus a kinetic energy
 * using the current dynamical mass, so SetDefinition must run before SetMomentum or Set4Momentum.
 * The particle owns its pre-assigned decay products: copies deep-copy them, moves steal them and
 * the destructor deletes them.
 */
#include "G4DynamicParticle.hh"

#include <cmath>
#include <utility>

#include "G4DecayProducts.hh"
#include "G4Log.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"

namespace {
// A four-momentum whose invariant mass is within this of the dynamical mass keeps that mass.
const G4double kEnergyMomentumRelationAllowance = 1.0 * keV;
}  // namespace

// Returns a reference to a function-local static pointer that starts null, so any holder of the
// reference may read or assign the shared allocator.
G4Allocator<G4DynamicParticle>*& pDynamicParticleAllocator() {
  static G4Allocator<G4DynamicParticle>* allocator = nullptr;
  return allocator;
}

G4DynamicParticle::G4DynamicParticle() = default;

// Direction and kinetic energy are taken as given; SetDefinition then fills mass, charge, spin and
// magnetic moment and leaves both of those untouched.
G4DynamicParticle::G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                                     const G4ThreeVector& aMomentumDirection,
                                     G4double aKineticEnergy)
    : theMomentumDirection(aMomentumDirection), theKineticEnergy(aKineticEnergy) {
  SetDefinition(aParticleDefinition);
}

G4DynamicParticle::G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                                     const G4ThreeVector& aParticleMomentum) {
  // The definition goes first because SetMomentum derives the kinetic energy from the dynamical
  // mass that SetDefinition sets.
  SetDefinition(aParticleDefinition);
  SetMomentum(aParticleMomentum);
}

G4DynamicParticle::G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                                     const G4LorentzVector& aParticleMomentum) {
  SetDefinition(aParticleDefinition);
  // Set4Momentum compares the vector's invariant mass against the definition mass set on the line
  // above.
  Set4Momentum(aParticleMomentum);
}

// The total energy becomes the time component of a four-vector, so the mass may be replaced as far
// as Set4Momentum allows.
G4DynamicParticle::G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                                     G4double aTotalEnergy, const G4ThreeVector& aParticleMomentum)
    : G4DynamicParticle(aParticleDefinition, G4LorentzVector(aParticleMomentum, aTotalEnergy)) {}

G4DynamicParticle::G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                                     const G4ThreeVector& aMomentumDirection,
                                     G4double aKineticEnergy, const G4double dynamicalMass)
    : G4DynamicParticle(aParticleDefinition, aMomentumDirection, aKineticEnergy) {
  // Overrides the mass after SetDefinition has run; the kinetic energy stays as given, so the
  // implied momentum uses this mass.
  theDynamicalMass = dynamicalMass;
}

// Copying goes through operator=, so the deep copy of the decay products is done in one place.
G4DynamicParticle::G4DynamicParticle(const G4DynamicParticle& right) {
  *this = right;
}

G4DynamicParticle::G4DynamicParticle(G4DynamicParticle&& from) noexcept {
  *this = std::move(from);
}

G4DynamicParticle& G4DynamicParticle::operator=(const G4DynamicParticle& right) {
  if (this == &right) return *this;
  CopyStateFrom(right);
  // The copy gets its own G4DecayProducts, and SetPreAssignedDecayProducts deletes whatever this
  // particle held before.
  SetPreAssignedDecayProducts(right.thePreAssignedDecayProducts == nullptr
                                  ? nullptr
                                  : new G4DecayProducts(*right.thePreAssignedDecayProducts));
  return *this;
}

G4DynamicParticle& G4DynamicParticle::operator=(G4DynamicParticle&& from) noexcept {
  if (this == &from) return *this;
  CopyStateFrom(from);
  // The old products are freed and the source's pointer is nulled, so only this particle's
  // destructor frees the stolen products.
  delete thePreAssignedDecayProducts;
  thePreAssignedDecayProducts = std::exchange(from.thePreAssignedDecayProducts, nullptr);
  return *this;
}

G4DynamicParticle::~G4DynamicParticle() {
  delete thePreAssignedDecayProducts;
}

// Copies each plain field but not the decay products, which each assignment handles by its own
// rule. A member added to the class must also be added here, or copies will drop it.
void G4DynamicParticle::CopyStateFrom(const G4DynamicParticle& right) {
  theMomentumDirection = right.theMomentumDirection;
  thePolarization = right.thePolarization;
  theParticleDefinition = right.theParticleDefinition;
  primaryParticle = right.primaryParticle;
  theDynamicalMass = right.theDynamicalMass;
  theKineticEnergy = right.theKineticEnergy;
  theProperTime = right.theProperTime;
  theDynamicalCharge = right.theDynamicalCharge;
  theDynamicalSpin = right.theDynamicalSpin;
  theDynamicalMagneticMoment = right.theDynamicalMagneticMoment;
  thePreAssignedDecayTime = right.thePreAssignedDecayTime;
  verboseLevel = right.verboseLevel;
  thePDGcode = right.thePDGcode;
}

void G4DynamicParticle::SetMomentum(const G4ThreeVector& momentum) {
  const G4double p2 = momentum.mag2();
  // Zero momentum gives T = 0 and keeps the previous direction, since a zero vector has none.
  if (p2 <= 0.0) {
    theKineticEnergy = 0.0;
    return;
  }
  // Dividing by sqrt(p2) stores a unit direction. For the energy below, m = 0.511 MeV and |p| = 1
  // MeV give T = 1 / (1.123 + 0.511) = 0.612 MeV.
  theMomentumDirection = momentum / std::sqrt(p2);
  // T = sqrt(p^2 + m^2) - m, written without the cancellation at small p.
  theKineticEnergy = p2 / (std::sqrt(p2 + theDynamicalMass * theDynamicalMass) + theDynamicalMass);
}

void G4DynamicParticle::Set4Momentum(const G4LorentzVector& momentum) {
  const G4double mass2 = momentum.m2();
  // A spacelike or null vector (m2 <= 0) counts as massless.
  const G4double invariantMass = mass2 > 0.0 ? std::sqrt(mass2) : 0.0;
  // Example: a stored mass of 1000 MeV survives an invariant mass of 1000.0005 MeV. An invariant
  // mass of 1000.008 MeV replaces it, being 8 keV away.
  if (std::abs(invariantMass - theDynamicalMass) > kEnergyMomentumRelationAllowance) {
    theDynamicalMass = invariantMass;
  }
  // Only the three-vector sets the state; the energy component matters only through the mass it
  // may have just replaced.
  SetMomentum(momentum.vect());
}

G4double G4DynamicParticle::GetTotalMomentum() const {
  // Inverts SetMomentum using p^2 = T(T + 2m), so T = 0.612 MeV with m = 0.511 MeV gives back 1
  // MeV.
  return std::sqrt(theKineticEnergy * (theKineticEnergy + 2.0 * theDynamicalMass));
}

G4double G4DynamicParticle::GetLogKineticEnergy() const {
  // Zero or negative energy yields -1e100 without calling G4Log.
  return theKineticEnergy > 0.0 ? G4Log(theKineticEnergy) : -1.0e+100;
}

void G4DynamicParticle::SetCharge(G4int chargeInUnitOfEplus) {
  // The argument counts elementary charges, e.g. -2 stores -2 eplus.
  theDynamicalCharge = chargeInUnitOfEplus * eplus;
}

void G4DynamicParticle::SetDefinition(const G4ParticleDefinition* aParticleDefinition) {
  // The pointer is stored before the check, so a null definition is recorded as well.
  theParticleDefinition = aParticleDefinition;
  if (aParticleDefinition == nullptr) {
    // If control returns from the exception, the dynamical properties keep their previous values.
    G4Exception("G4DynamicParticle::SetDefinition()", "PART201", FatalErrorInArgument,
                "the particle definition is null");
    return;
  }
  // Resets these four dynamical values to the definition's, so any override must be applied after
  // this call.
  theDynamicalMass = aParticleDefinition->GetPDGMass();
  theDynamicalCharge = aParticleDefinition->GetPDGCharge();
  theDynamicalSpin = aParticleDefinition->GetPDGSpin();
  theDynamicalMagneticMoment = aParticleDefinition->GetPDGMagneticMoment();
}

void G4DynamicParticle::SetPreAssignedDecayProducts(G4DecayProducts* aDecayProducts) {
  // Passing the pointer already held keeps it alive. Any other pointer, null included, frees the
  // old products and takes ownership of the new ones.
  if (aDecayProducts != thePreAssignedDecayProducts) delete thePreAssignedDecayProducts;
  thePreAssignedDecayProducts = aDecayProducts;
}

G4int G4DynamicParticle::GetPDGcode() const {
  // The definition's encoding wins; thePDGcode is the fallback when there is no definition or its
  // encoding is 0.
  const G4int code = theParticleDefinition == nullptr ? 0 : theParticleDefinition->GetPDGEncoding();
  return code != 0 ? code : thePDGcode;
}

void G4DynamicParticle::DumpInfo(G4int mode) const {
  // Without a definition, only a warning line is printed.
  if (theParticleDefinition == nullptr) {
    G4cout << " G4DynamicParticle::DumpInfo() - particle type not defined !!! " << G4endl;
    return;
  }
  G4cout << " Particle type - " << theParticleDefinition->GetParticleName() << G4endl
         << "   mass:        " << GetMass() / GeV << "[GeV]" << G4endl
         << "   charge:      " << GetCharge() / eplus << "[e]" << G4endl
         << "   Direction x: " << theMomentumDirection.x() << ", y: " << theMomentumDirection.y()
         << ", z: " << theMomentumDirection.z() << G4endl
         << "   Total Momentum = " << GetTotalMomentum() / GeV << "[GeV]" << G4endl
         << "   Momentum x: " << GetMomentum().x() / GeV << "[GeV], y: " << GetMomentum().y() / GeV
         << "[GeV], z: " << GetMomentum().z() / GeV << "[GeV]" << G4endl
         << "   Total Energy   = " << GetTotalEnergy() / GeV << "[GeV]" << G4endl
         << "   Kinetic Energy = " << theKineticEnergy / GeV << "[GeV]" << G4endl
         << "   Polarization: (" << thePolarization.x() << ", " << thePolarization.y() << ", "
         << thePolarization.z() << ")" << G4endl;
  // A positive mode adds the magnetic moment, the proper time and the pre-assigned decay time.
  if (mode > 0) {
    G4cout << "   MagneticMoment [MeV/T] = " << theDynamicalMagneticMoment / (MeV / tesla) << G4endl
           << "   ProperTime     = " << theProperTime / ns << "[ns]" << G4endl
           << "   PreAssignedDecayProperTime = " << thePreAssignedDecayTime / ns << "[ns]"
           << G4endl;
  }
}
