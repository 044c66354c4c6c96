// G4ParticleChangeForLoss: the particle change of energy-loss processes (ionisation,
// bremsstrahlung, pair production by charged particles). Along the step it carries the kinetic
// energy after the continuous loss and the local deposit, and adds the energy change to the
// post-step point so that several continuous processes combine; after the step it sets the
// post-step point to the interaction's final state (energy, direction, polarisation, charge).
#ifndef G4ParticleChangeForLoss_hh
#define G4ParticleChangeForLoss_hh

#include "G4ThreeVector.hh"
#include "G4Track.hh"
#include "G4VParticleChange.hh"
#include "globals.hh"

class G4ParticleChangeForLoss final : public G4VParticleChange {
 public:
  G4ParticleChangeForLoss();
  ~G4ParticleChangeForLoss() override = default;
  G4ParticleChangeForLoss(const G4ParticleChangeForLoss&) = delete;
  G4ParticleChangeForLoss& operator=(const G4ParticleChangeForLoss&) = delete;

  G4Step* UpdateStepForAlongStep(G4Step* step) final;
  G4Step* UpdateStepForPostStep(G4Step* step) final;

  // Start a DoIt: status, deposits and secondaries reset, the track's state as proposal.
  inline void InitializeForAlongStep(const G4Track& track);
  inline void InitializeForPostStep(const G4Track& track);

  G4double GetProposedCharge() const { return currentCharge; }
  void SetProposedCharge(G4double theCharge) { currentCharge = theCharge; }
  G4double GetCharge() const { return currentCharge; }
  void ProposeCharge(G4double finalCharge) { currentCharge = finalCharge; }

  G4double GetProposedKineticEnergy() const { return proposedKinEnergy; }
  void SetProposedKineticEnergy(G4double energy) { proposedKinEnergy = energy; }

  const G4ThreeVector& GetProposedMomentumDirection() const { return proposedMomentumDirection; }
  void SetProposedMomentumDirection(const G4ThreeVector& dir) { proposedMomentumDirection = dir; }
  const G4ThreeVector& GetMomentumDirection() const { return proposedMomentumDirection; }
  void ProposeMomentumDirection(G4double Px, G4double Py, G4double Pz) {
    proposedMomentumDirection.set(Px, Py, Pz);
  }
  void ProposeMomentumDirection(const G4ThreeVector& Pfinal) { proposedMomentumDirection = Pfinal; }

  const G4ThreeVector& GetProposedPolarization() const { return proposedPolarization; }
  void ProposePolarization(const G4ThreeVector& dir) { proposedPolarization = dir; }
  void ProposePolarization(G4double Px, G4double Py, G4double Pz) {
    proposedPolarization.set(Px, Py, Pz);
  }

  G4bool CheckIt(const G4Track&) final;
  void DumpInfo() const final;

 private:
  void InitializeCommon(const G4Track& track);
  // Sets the post-step point's energy (and velocity), charge, weight and the deposits.
  G4Step* UpdatePostStepPoint(G4Step* step, G4double energy);

  G4double proposedKinEnergy = 0.;
  G4double currentCharge = 0.;
  G4ThreeVector proposedMomentumDirection;
  G4ThreeVector proposedPolarization;
};

inline void G4ParticleChangeForLoss::InitializeCommon(const G4Track& track) {
  theCurrentTrack = &track;
  InitializeStatusChange(track);
  InitializeLocalEnergyDeposit();
  InitializeSecondaries();
  InitializeParentWeight(track);
  const G4DynamicParticle* particle = track.GetDynamicParticle();
  proposedKinEnergy = particle->GetKineticEnergy();
  currentCharge = particle->GetCharge();
}

inline void G4ParticleChangeForLoss::InitializeForAlongStep(const G4Track& track) {
  InitializeCommon(track);
}

inline void G4ParticleChangeForLoss::InitializeForPostStep(const G4Track& track) {
  InitializeCommon(track);
  proposedMomentumDirection = track.GetMomentumDirection();
  proposedPolarization = track.GetPolarization();
}

#endif
