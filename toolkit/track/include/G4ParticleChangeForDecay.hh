// G4ParticleChangeForDecay: the particle change of a decay: the parent stops (it is killed by
// the decay process), its clock moves on to the moment of the decay (at rest the remaining
// lifetime; in flight no time passes), and its polarisation at the decay can be proposed; the
// daughters come as secondaries placed at the decay point and time.
#ifndef G4ParticleChangeForDecay_hh
#define G4ParticleChangeForDecay_hh

#include "G4ThreeVector.hh"
#include "G4VParticleChange.hh"
#include "globals.hh"

class G4ParticleChangeForDecay : public G4VParticleChange {
 public:
  G4ParticleChangeForDecay() = default;
  ~G4ParticleChangeForDecay() override = default;

  G4Step* UpdateStepForPostStep(G4Step* Step) override;
  G4Step* UpdateStepForAtRest(G4Step* Step) override;

  void Initialize(const G4Track&) override;

  void ProposeGlobalTime(G4double t) { theTimeChange = (t - theGlobalTime0) + theLocalTime0; }
  void ProposeLocalTime(G4double t) { theTimeChange = t; }
  G4double GetGlobalTime(G4double timeDelay = 0.) const {
    return theGlobalTime0 + (theTimeChange - theLocalTime0) + timeDelay;
  }
  G4double GetLocalTime(G4double timeDelay = 0.) const { return theTimeChange + timeDelay; }

  const G4ThreeVector* GetPolarization() const { return &thePolarizationChange; }
  void ProposePolarization(G4double Px, G4double Py, G4double Pz) {
    thePolarizationChange.set(Px, Py, Pz);
  }
  void ProposePolarization(const G4ThreeVector& finalPoralization) {
    thePolarizationChange = finalPoralization;
  }

  void DumpInfo() const override;
  G4bool CheckIt(const G4Track&) override;

 protected:
  G4Step* UpdateParentTime(G4Step* Step);

  G4double theGlobalTime0 = 0.;
  G4double theLocalTime0 = 0.;
  G4double theTimeChange = 0.;
  G4ThreeVector thePolarizationChange;
};

#endif
