// G4ParticleChangeForMSC: the particle change of multiple scattering. Along the step it turns
// the transportation's geometrical step length into the true path length, and gives the
// post-step point the scattered direction and the laterally displaced position.
#ifndef G4ParticleChangeForMSC_hh
#define G4ParticleChangeForMSC_hh

#include "G4ThreeVector.hh"
#include "G4Track.hh"
#include "G4VParticleChange.hh"
#include "globals.hh"

class G4ParticleChangeForMSC final : public G4VParticleChange {
 public:
  G4ParticleChangeForMSC();
  ~G4ParticleChangeForMSC() override = default;
  G4ParticleChangeForMSC(const G4ParticleChangeForMSC&) = delete;
  G4ParticleChangeForMSC& operator=(const G4ParticleChangeForMSC&) = delete;

  G4Step* UpdateStepForAlongStep(G4Step* step) final;
  G4Step* UpdateStepForPostStep(G4Step* step) final;

  // Start a DoIt: the track's direction and position as proposal.
  inline void InitializeForAlongStep(const G4Track& track);
  inline void InitializeForPostStep(const G4Track& track);

  void ProposeMomentumDirection(const G4ThreeVector& Pfinal) { theMomentumDirection = Pfinal; }
  void ProposeMomentumDirection(G4double Px, G4double Py, G4double Pz) {
    theMomentumDirection.set(Px, Py, Pz);
  }
  // Points into this object, so it sees later proposals and is valid only while the change lives;
  // GetProposedMomentumDirection returns the same vector by reference.
  const G4ThreeVector* GetMomentumDirection() const { return &theMomentumDirection; }
  const G4ThreeVector& GetProposedMomentumDirection() const { return theMomentumDirection; }
  void SetProposedMomentumDirection(const G4ThreeVector& P) { theMomentumDirection = P; }

  void ProposePosition(const G4ThreeVector& finalPosition) { thePosition = finalPosition; }
  // Same storage as GetProposedPosition, as a pointer.
  const G4ThreeVector* GetPosition() const { return &thePosition; }
  const G4ThreeVector& GetProposedPosition() const { return thePosition; }
  void SetProposedPosition(const G4ThreeVector& P) { thePosition = P; }

  G4bool CheckIt(const G4Track&) final;
  void DumpInfo() const final;

 private:
  // Shared by both starts: it records the caller's track by address, resets status, deposit,
  // secondaries and parent weight, then copies the track's direction and position in, so any value
  // a DoIt does not propose stays the track's own.
  inline void InitializeCommon(const G4Track& track);

  // Proposals; each Initialize refills them from the track.
  G4ThreeVector theMomentumDirection;
  G4ThreeVector thePosition;
};

inline void G4ParticleChangeForMSC::InitializeCommon(const G4Track& track) {
  // Only the address is kept; the track must outlive the DoIt.
  theCurrentTrack = &track;
  InitializeStatusChange(track);
  InitializeLocalEnergyDeposit();
  InitializeSecondaries();
  InitializeParentWeight(track);
  theMomentumDirection = track.GetMomentumDirection();
  thePosition = track.GetPosition();
}

inline void G4ParticleChangeForMSC::InitializeForAlongStep(const G4Track& track) {
  InitializeCommon(track);
  // Only the along-step start seeds the true step length, from the track's current step length;
  // the post-step start leaves it untouched.
  theTrueStepLength = track.GetStepLength();
}

inline void G4ParticleChangeForMSC::InitializeForPostStep(const G4Track& track) {
  InitializeCommon(track);
}

#endif
