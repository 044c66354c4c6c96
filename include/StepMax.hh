// StepMax: a discrete process that caps the step length of charged particles at a settable
// maximum, in every volume alike (G4StepLimiter, by contrast, applies the user limits of each
// volume). It never acts on the track: it only ends steps.

#ifndef StepMax_hh
#define StepMax_hh

#include "G4VDiscreteProcess.hh"
#include "globals.hh"

class StepMax : public G4VDiscreteProcess {
 public:
  explicit StepMax(const G4String& processName = "StepMax");
  // Copies the base process and the maximum step (the base takes a non-const process).
  StepMax(StepMax& right);
  ~StepMax() override = default;
  StepMax& operator=(const StepMax&) = delete;

  // True for particles with a non-zero charge.
  G4bool IsApplicable(const G4ParticleDefinition& particle) override;

  // A maximum step of 0 or below means no limit.
  void SetStepMax(G4double step) { fMaxChargedStep = step; }
  G4double GetStepMax() const { return fMaxChargedStep; }

  // The maximum step, not forced; the largest double when the maximum is not positive.
  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  // Leaves the track as it is.
  G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step& step) override;

 protected:
  // Not consulted: the post-step length is the maximum step.
  G4double GetMeanFreePath(const G4Track& track, G4double previousStepSize,
                           G4ForceCondition* condition) override;

 private:
  G4double fMaxChargedStep;
};

#endif
