/*
 * Holds a decay's parent and daughters as heap-allocated G4DynamicParticle objects that it owns:
 * copies clone every particle, DeleteAll() frees them, and PopProducts() hands one back to the
 * caller. Boost() moves parent and daughters together out of the rest frame, and IsChecked()
 * compares the daughters' summed four-momentum with the parent's.
 */
#include "G4DecayProducts.hh"

#include <cmath>

#include "G4LorentzVector.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"

namespace {
// The fraction of the parent's energy allowed as imbalance in IsChecked(); a 1000 MeV parent
// tolerates 1e-6 MeV.
constexpr G4double kRelativeBalanceTolerance = 1.0e-9;
}  // namespace

G4DecayProducts::G4DecayProducts() = default;

G4DecayProducts::G4DecayProducts(const G4DynamicParticle& aParticle)
    : theParentParticle(new G4DynamicParticle(aParticle)) {}

G4DecayProducts::G4DecayProducts(const G4DecayProducts& right) {
  *this = right;
}

// A deep copy that frees this object's particles, then clones the parent and every daughter, so
// the two objects never share pointers. The early return on self-assignment is needed because
// DeleteAll() would otherwise destroy the source before it is read.
G4DecayProducts& G4DecayProducts::operator=(const G4DecayProducts& right) {
  if (this == &right) return *this;
  DeleteAll();
  if (right.theParentParticle != nullptr) {
    theParentParticle = new G4DynamicParticle(*right.theParentParticle);
  }
  theProductVector.reserve(right.theProductVector.size());
  for (const G4DynamicParticle* daughter : right.theProductVector) {
    theProductVector.push_back(new G4DynamicParticle(*daughter));
  }
  return *this;
}

G4DecayProducts::~G4DecayProducts() {
  DeleteAll();
}

void G4DecayProducts::DeleteAll() {
  for (G4DynamicParticle* daughter : theProductVector) delete daughter;
  theProductVector.clear();
  delete theParentParticle;
  theParentParticle = nullptr;
}

// Deletes any previous parent and stores a copy of aParticle, so the caller keeps its own object.
void G4DecayProducts::SetParentParticle(const G4DynamicParticle& aParticle) {
  delete theParentParticle;
  theParentParticle = new G4DynamicParticle(aParticle);
}

// Ownership of the returned daughter passes to the caller. Daughters come off the end, in reverse
// order of pushing, and nullptr is returned once none are left.
G4DynamicParticle* G4DecayProducts::PopProducts() {
  if (theProductVector.empty()) return nullptr;
  G4DynamicParticle* last = theProductVector.back();
  theProductVector.pop_back();
  return last;
}

// Adopts aParticle; nullptr is ignored, and the unchanged count is still returned.
G4int G4DecayProducts::PushProducts(G4DynamicParticle* aParticle) {
  if (aParticle != nullptr) theProductVector.push_back(aParticle);
  return entries();
}

G4DynamicParticle* G4DecayProducts::operator[](G4int anIndex) const {
  if (anIndex < 0 || anIndex >= entries()) return nullptr;
  return theProductVector[anIndex];
}

// Uses p = sqrt((E - m)(E + m)) and beta = p/E along the direction, with m the parent's mass; for
// m = 100 and E = 125, p = 75 and beta = 0.6. It does nothing without a parent, when E <= m, or
// for a zero direction.
void G4DecayProducts::Boost(G4double totalEnergy, const G4ThreeVector& momentumDirection) {
  if (theParentParticle == nullptr) return;
  const G4double mass = theParentParticle->GetMass();
  if (totalEnergy <= mass || momentumDirection.mag2() <= 0.0) return;
  const G4double totalMomentum = std::sqrt((totalEnergy - mass) * (totalEnergy + mass));
  const G4ThreeVector beta = momentumDirection.unit() * (totalMomentum / totalEnergy);
  Boost(beta.x(), beta.y(), beta.z());
}

void G4DecayProducts::Boost(G4double betax, G4double betay, G4double betaz) {
  const G4ThreeVector beta(betax, betay, betaz);
  if (beta.mag2() <= 0.0) return;
  // Each particle keeps its own mass: only its momentum is taken from the boosted vector.
  const auto boost = [&beta](G4DynamicParticle* particle) {
    G4LorentzVector momentum = particle->Get4Momentum();
    momentum.boost(beta);
    particle->SetMomentum(momentum.vect());
  };
  // The parent is boosted too, so IsChecked() still compares quantities in one frame.
  if (theParentParticle != nullptr) boost(theParentParticle);
  for (G4DynamicParticle* daughter : theProductVector) boost(daughter);
}

// Returns false without a parent. Otherwise it returns true when energy and momentum each differ
// from the daughters' sums by no more than 1e-9 of the parent's energy, and prints the imbalance
// when they do not.
G4bool G4DecayProducts::IsChecked() const {
  if (theParentParticle == nullptr) return false;
  G4LorentzVector sum;
  for (const G4DynamicParticle* daughter : theProductVector) sum += daughter->Get4Momentum();
  const G4LorentzVector parent = theParentParticle->Get4Momentum();
  const G4double energyImbalance = parent.e() - sum.e();
  const G4double momentumImbalance = (parent.vect() - sum.vect()).mag();
  const G4double tolerance = kRelativeBalanceTolerance * parent.e();
  if (std::abs(energyImbalance) <= tolerance && momentumImbalance <= tolerance) return true;
  const G4ParticleDefinition* parentType = theParentParticle->GetParticleDefinition();
  G4cout << "G4DecayProducts::IsChecked() : energy/momentum not conserved in the decay of "
         << (parentType != nullptr ? parentType->GetParticleName() : G4String("(undefined)"))
         << ": parent minus daughters, energy " << energyImbalance / MeV << " MeV, momentum "
         << momentumImbalance / MeV << " MeV/c" << G4endl;
  return false;
}

void G4DecayProducts::DumpInfo() const {
  G4cout << " ----- List of DecayProducts  -----" << G4endl;
  G4cout << " ------ Parent Particle ----------" << G4endl;
  if (theParentParticle != nullptr) theParentParticle->DumpInfo();
  G4cout << " ------ Daughter Particles  ------" << G4endl;
  for (std::size_t index = 0; index < theProductVector.size(); ++index) {
    G4cout << " ----------" << index + 1 << " -------------" << G4endl;
    theProductVector[index]->DumpInfo();
  }
  G4cout << " ----- End List of DecayProducts  ------ " << G4endl;
}
