// G4VRestDiscreteProcess: base of processes that act on stopped particles and at points in
// flight (decay): the at-rest time of G4VRestProcess and the post-step length of
// G4VDiscreteProcess together.
#ifndef G4VRestDiscreteProcess_hh
#define G4VRestDiscreteProcess_hh

#include "G4VProcess.hh"

// Each track gets both a post-step length (GetMeanFreePath) and an at-rest time (GetMeanLifeTime).
// Whichever comes first ends the particle: a decay in flight or a decay after stopping.
class G4VRestDiscreteProcess : public G4VProcess {
 public:
  G4VRestDiscreteProcess(const G4String& aName, G4ProcessType aType = fNotDefined);
  // The copy constructor takes a non-const reference and is defaulted, while assignment is
  // deleted.
  G4VRestDiscreteProcess(G4VRestDiscreteProcess&) = default;
  ~G4VRestDiscreteProcess() override = default;
  G4VRestDiscreteProcess& operator=(const G4VRestDiscreteProcess&) = delete;

  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;
  G4double AtRestGetPhysicalInteractionLength(const G4Track& track,
                                              G4ForceCondition* condition) override;
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override;

  // The along-step calls return -1 and nullptr, so this process never limits a step along its path
  // and never acts there.
  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }

 protected:
  // G4Decay returns DBL_MAX here for a stable particle, so it never limits the step.
  virtual G4double GetMeanFreePath(const G4Track& aTrack, G4double previousStepSize,
                                   G4ForceCondition* condition) = 0;
  // This is the mean life in proper time that the at-rest wait is scaled by; G4Decay returns
  // DBL_MAX for stable particles.
  virtual G4double GetMeanLifeTime(const G4Track& aTrack, G4ForceCondition* condition) = 0;
};

#endif
