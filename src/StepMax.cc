/*
 * A discrete process that limits the step of charged particles. On each step it proposes
 * fMaxChargedStep as its length, and when it does limit the step, it leaves the track unchanged.
 */
#include "StepMax.hh"

#include <cfloat>

#include "G4ParticleDefinition.hh"
#include "G4Track.hh"

StepMax::StepMax(const G4String& processName)
    : G4VDiscreteProcess(processName, fNotDefined), fMaxChargedStep(DBL_MAX) {
  if (verboseLevel > 0) G4cout << GetProcessName() << " is created " << G4endl;
}

StepMax::StepMax(StepMax& right)
    : G4VDiscreteProcess(right), fMaxChargedStep(right.fMaxChargedStep) {}

G4bool StepMax::IsApplicable(const G4ParticleDefinition& particle) {
  return particle.GetPDGCharge() != 0.0;
}

G4double StepMax::PostStepGetPhysicalInteractionLength(const G4Track&, G4double,
                                                       G4ForceCondition* condition) {
  *condition = NotForced;
  // A limit of zero or below means no limit: DBL_MAX never wins against other processes.
  return fMaxChargedStep > 0.0 ? fMaxChargedStep : DBL_MAX;
}

G4VParticleChange* StepMax::PostStepDoIt(const G4Track& track, const G4Step&) {
  aParticleChange.Initialize(track);
  return &aParticleChange;
}

G4double StepMax::GetMeanFreePath(const G4Track&, G4double, G4ForceCondition*) {
  return 0.0;
}
