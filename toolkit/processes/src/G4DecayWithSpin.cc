/*
 * Makes decay channels see the parent's polarisation. DecayIt uses the particle's polarisation, or
 * a random direction when it has none. A polarised particle stopped in a magnetic field is first
 * precessed over the waiting time that the at-rest limit stored in fRemainderLifeTime. The result
 * goes to every channel of the decay table before G4Decay::DecayIt makes the products, and is then
 * proposed for the track.
 */
#include "G4DecayWithSpin.hh"

#include <ostream>

#include "G4DecayProcessType.hh"
#include "G4DecayTable.hh"
#include "G4DynamicParticle.hh"
#include "G4Field.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4PropagatorInField.hh"
#include "G4RandomDirection.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4VDecayChannel.hh"
#include "G4VPhysicalVolume.hh"

G4DecayWithSpin::G4DecayWithSpin(const G4String& processName) : G4Decay(processName) {
  SetProcessSubType(DECAY_WithSpin);
}

G4VParticleChange* G4DecayWithSpin::DecayIt(const G4Track& aTrack, const G4Step& aStep) {
  const G4DynamicParticle* particle = aTrack.GetDynamicParticle();
  G4ThreeVector polarization = particle->GetPolarization();
  // The random direction feeds only the channels; precession below checks the particle's own
  // polarisation, so an unpolarised particle never precesses.
  if (polarization.mag2() == 0.) polarization = G4RandomDirection();

  const G4bool atRest = aTrack.GetTrackStatus() == fStopButAlive;
  const G4VPhysicalVolume* volume = aTrack.GetVolume();
  const G4FieldManager* fieldManager =
      volume != nullptr ? volume->GetLogicalVolume()->GetFieldManager() : nullptr;
  // This covers a missing volume or a volume with no field manager of its own.
  if (fieldManager == nullptr) {
    // The manager the transportation picked on the track's last step: the detector's field,
    // or its region's.
    fieldManager = G4TransportationManager::GetTransportationManager()
                       ->GetPropagatorInField()
                       ->GetCurrentFieldManager();
  }
  // Precession happens only for an at-rest decay; in flight, the polarisation reaches the channels
  // unrotated.
  if (atRest && particle->GetPolarization().mag2() > 0. && fieldManager != nullptr &&
      fieldManager->DoesFieldExist() && fRemainderLifeTime > 0.) {
    const G4ThreeVector& position = aTrack.GetPosition();
    const G4double point[4] = {position.x(), position.y(), position.z(), aTrack.GetGlobalTime()};
    G4double field[G4Field::MAX_NUMBER_OF_COMPONENTS] = {};
    // The field is sampled once, at the stop position and the global time before the wait, and
    // components 0 to 2 are read as B.
    fieldManager->GetDetectorField()->GetFieldValue(point, field);
    const G4ThreeVector B(field[0], field[1], field[2]);
    if (B.mag2() > 0.) polarization = Spin_Precession(aStep, B, fRemainderLifeTime);
  }

  if (G4DecayTable* table = particle->GetDefinition()->GetDecayTable()) {
    for (G4int i = 0; i < table->entries(); ++i) {
      table->GetDecayChannel(i)->SetPolarization(polarization);
    }
  }
  G4VParticleChange* change = G4Decay::DecayIt(aTrack, aStep);
  // The polarisation is proposed after G4Decay::DecayIt, because that call's Initialize resets the
  // change from the track.
  fParticleChangeForDecay.ProposePolarization(polarization);
  return change;
}

G4ThreeVector G4DecayWithSpin::Spin_Precession(const G4Step& aStep, G4ThreeVector B,
                                               G4double deltatime) {
  const G4DynamicParticle* particle = aStep.GetTrack()->GetDynamicParticle();
  const G4double anomaly = particle->GetDefinition()->CalculateAnomaly();
  // The spin turns by omega × deltatime about the direction of B, with omega = -(1 + anomaly) q
  // |B| c² / m.
  const G4double omega =
      -(1. + anomaly) * particle->GetCharge() * B.mag() * c_squared / particle->GetMass();
  G4ThreeVector spin = particle->GetPolarization();
  spin.rotate(omega * deltatime, B.unit());
  return spin;
}

void G4DecayWithSpin::ProcessDescription(std::ostream& outFile) const {
  outFile << GetProcessName()
          << ": decay of polarised particles; the polarisation reaches the decay channels and "
             "precesses in a magnetic field while the particle waits at rest.\n";
}
