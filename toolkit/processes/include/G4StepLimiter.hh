// G4StepLimiter: caps each step at the maximum step of the user limits of the current volume
// (G4UserLimits::GetMaxAllowedStep); without user limits it never limits.
#ifndef G4StepLimiter_hh
#define G4StepLimiter_hh

#include "G4VProcess.hh"

class G4StepLimiter : public G4VProcess {
 public:
  explicit G4StepLimiter(const G4String& processName = "StepLimiter");
  ~G4StepLimiter() override = default;
  G4StepLimiter(const G4StepLimiter&) = delete;
  G4StepLimiter& operator=(const G4StepLimiter&) = delete;

  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;

  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }
};

#endif
