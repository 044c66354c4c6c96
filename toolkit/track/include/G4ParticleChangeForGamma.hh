// G4ParticleChangeForGamma: the particle change of discrete electromagnetic processes (photon
// interactions, annihilation, Coulomb scattering): after the step or at rest it sets the
// post-step point to the interaction's final state (kinetic energy, direction, polarisation)
// and carries the local deposit and the secondaries, which start where the track is.
#ifndef G4ParticleChangeForGamma_hh
#define G4ParticleChangeForGamma_hh

#include "G4ThreeVector.hh"
#include "G4Track.hh"
#include "G4VParticleChange.hh"
#include "globals.hh"

class G4DynamicParticle;

class G4ParticleChangeForGamma final : public G4VParticleChange {
 public:
  G4ParticleChangeForGamma();
  ~G4ParticleChangeForGamma() override = default;
  G4ParticleChangeForGamma(const G4ParticleChangeForGamma&) = delete;
  G4ParticleChangeForGamma& operator=(const G4ParticleChangeForGamma&) = delete;

  G4Step* UpdateStepForAtRest(G4Step* step) final;
  G4Step* UpdateStepForPostStep(G4Step* step) final;

  // Start a DoIt: status, deposit and secondaries reset, the track's state as proposal.
  inline void InitializeForPostStep(const G4Track& track);

  // A new track of the particle at the current track's position and time, in its volume.
  void AddSecondary(G4DynamicParticle* aParticle);
  using G4VParticleChange::AddSecondary;

  G4double GetProposedKineticEnergy() const { return proposedKinEnergy; }
  void SetProposedKineticEnergy(G4double energy) { proposedKinEnergy = energy; }
  const G4ThreeVector& GetProposedMomentumDirection() const { return proposedMomentumDirection; }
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
  G4Step* UpdatePostStepPoint(G4Step* step);

  G4double proposedKinEnergy = 0.;
  G4ThreeVector proposedMomentumDirection;
  G4ThreeVector proposedPolarization;
};

inline void G4ParticleChangeForGamma::InitializeForPostStep(const G4Track& track) {
  theCurrentTrack = &track;
  InitializeStatusChange(track);
  InitializeLocalEnergyDeposit();
  InitializeSecondaries();
  InitializeParentWeight(track);
  proposedKinEnergy = track.GetKineticEnergy();
  proposedMomentumDirection = track.GetMomentumDirection();
  proposedPolarization = track.GetPolarization();
}

#endif
