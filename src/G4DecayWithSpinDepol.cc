/*
 * Decays a particle after setting its spin. DecayIt gives an unpolarised track a random direction.
 * A polarised one may be reversed by spin flips in scintillator, and it is precessed about the
 * field at the decay point over fRemainderLifeTime. The result goes to every channel of the decay
 * table, G4Decay::DecayIt makes the products, and the same polarisation is then proposed on the
 * particle change.
 */
#include "G4DecayWithSpinDepol.hh"

#include <algorithm>
#include <cmath>

#include "G4DecayProcessType.hh"
#include "G4DecayTable.hh"
#include "G4DynamicParticle.hh"
#include "G4Field.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4PropagatorInField.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4VDecayChannel.hh"
#include "G4VPhysicalVolume.hh"
#include "Randomize.hh"

namespace {
// Mean time between two spin reversals of a mu+ in the scintillator.
const G4double kSpinFlipSpacing = 2000.0 * ns;
// (1 + a_mu) and e / m_mu in rad/ns per internal field unit (8.5062e7 rad/s/kG).
constexpr G4double kMuonGFactorOverTwo = 1.001165922;
constexpr G4double kChargeOverMass = 850.62;
}  // namespace

G4DecayWithSpinDepol::G4DecayWithSpinDepol(const G4String& processName) : G4Decay(processName) {
  SetProcessSubType(DECAY_WithSpin);
}

G4VParticleChange* G4DecayWithSpinDepol::DecayIt(const G4Track& aTrack, const G4Step& aStep) {
  G4ThreeVector polarization = aTrack.GetDynamicParticle()->GetPolarization();
  // A zero vector marks an unpolarised track, which gets an isotropic spin with no reversal or
  // precession.
  if (polarization == G4ThreeVector()) {
    polarization = GetRandomSpin();
  } else {
    const G4bool reversed = ReversedInScintillator(aTrack, aStep);
    if (reversed) polarization = -polarization;
    const G4ThreeVector B = FieldAtDecay(aTrack, aStep);
    if (B.mag() > 0.0) {
      // The precession turns the track's own spin; the reversals commute with the rotation,
      // so they apply to its result as well.
      polarization = Spin_Precession(aStep, B, fRemainderLifeTime);
      if (reversed) polarization = -polarization;
    }
  }

  // Every channel gets the polarisation, whichever one G4Decay then draws.
  if (G4DecayTable* table = aTrack.GetDefinition()->GetDecayTable()) {
    for (G4int i = 0; i < table->entries(); ++i) {
      table->GetDecayChannel(i)->SetPolarization(polarization);
    }
  }
  G4VParticleChange* change = G4Decay::DecayIt(aTrack, aStep);
  // Proposed after G4Decay::DecayIt has filled the particle change, so the decaying track ends
  // with this polarisation.
  fParticleChangeForDecay.ProposePolarization(polarization);
  return change;
}

// True when an odd number of flips falls within the remaining lifetime; only a mu+ in a material
// named Scintillator can flip.
G4bool G4DecayWithSpinDepol::ReversedInScintillator(const G4Track& aTrack,
                                                    const G4Step& aStep) const {
  const G4Material* material = aStep.GetPreStepPoint()->GetMaterial();
  if (material == nullptr || material->GetName() != "Scintillator" ||
      aTrack.GetDefinition()->GetParticleName() != "mu+") {
    return false;
  }
  G4bool reversed = false;
  G4double remaining = fRemainderLifeTime;
  // Waits are exponential with mean kSpinFlipSpacing, and each one that fits flips the spin. With
  // 3000 ns left, waits of 1000 and 1500 ns give two flips, and a next wait of 800 ns exceeds the
  // 500 ns left.
  for (G4double wait = -kSpinFlipSpacing * std::log(G4UniformRand()); remaining > wait;
       wait = -kSpinFlipSpacing * std::log(G4UniformRand())) {
    reversed = !reversed;
    remaining -= wait;
  }
  return reversed;
}

// Takes the field manager of the track's volume, else the propagator's current one, and evaluates
// its field at the post-step position and global time; with no manager or field the result is
// zero.
G4ThreeVector G4DecayWithSpinDepol::FieldAtDecay(const G4Track& aTrack, const G4Step& aStep) const {
  const G4VPhysicalVolume* volume = aTrack.GetVolume();
  const G4FieldManager* fieldManager =
      volume != nullptr ? volume->GetLogicalVolume()->GetFieldManager() : nullptr;
  if (fieldManager == nullptr) {
    if (G4PropagatorInField* propagator =
            G4TransportationManager::GetTransportationManager()->GetPropagatorInField()) {
      fieldManager = propagator->GetCurrentFieldManager();
    }
  }
  if (fieldManager == nullptr || fieldManager->GetDetectorField() == nullptr) {
    return G4ThreeVector();
  }
  const G4ThreeVector& position = aStep.GetPostStepPoint()->GetPosition();
  const G4double point[4] = {position.x(), position.y(), position.z(), aTrack.GetGlobalTime()};
  G4double field[G4Field::MAX_NUMBER_OF_COMPONENTS] = {};
  fieldManager->GetDetectorField()->GetFieldValue(point, field);
  return G4ThreeVector(field[0], field[1], field[2]);
}

// Turns the track's own polarisation about B by omega times deltatime, with omega = -(1 +
// a_mu)(e/m_mu) q |B|, so omega is negative for a mu+. The rotation keeps the spin's length.
G4ThreeVector G4DecayWithSpinDepol::Spin_Precession(const G4Step& aStep, G4ThreeVector B,
                                                    G4double deltatime) {
  const G4double charge = aStep.GetTrack()->GetDefinition()->GetPDGCharge() / eplus;
  const G4double omega = -kMuonGFactorOverTwo * kChargeOverMass * charge * B.mag();
  const G4double rotationAngle = omega * deltatime;
  const G4ThreeVector spin = aStep.GetTrack()->GetPolarization();
  G4ThreeVector newSpin = spin;
  newSpin.rotate(rotationAngle, B.unit());
  if (GetVerboseLevel() > 2) {
    G4cout << "AT REST::: PARAMETERS " << G4endl;
    G4cout << "Initial spin  : " << spin << G4endl;
    G4cout << "Delta time    : " << deltatime << G4endl;
    G4cout << "Rotation angle: " << rotationAngle << G4endl;
    G4cout << "New spin      : " << newSpin << G4endl;
    G4cout << "Checked norms : " << spin.mag() << " " << newSpin.mag() << G4endl;
  }
  return newSpin;
}

G4ThreeVector G4DecayWithSpinDepol::GetRandomSpin() const {
  // A uniform cos(theta) and a uniform phi spread the unit vector evenly over the sphere; the max
  // guards against rounding.
  const G4double cosTheta = 1.0 - 2.0 * G4UniformRand();
  const G4double sinTheta = std::sqrt(std::max(0.0, (1.0 - cosTheta) * (1.0 + cosTheta)));
  const G4double phi = twopi * G4UniformRand();
  return G4ThreeVector(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
}
