#include "G4VDiscreteProcess.hh"

#include <cfloat>

G4VDiscreteProcess::G4VDiscreteProcess(const G4String& aName, G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAtRestDoIt = false;
  enableAlongStepDoIt = false;
}

G4double G4VDiscreteProcess::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                                  G4double previousStepSize,
                                                                  G4ForceCondition* condition) {
  if (previousStepSize < 0. || theNumberOfInteractionLengthLeft <= 0.) {
    ResetNumberOfInteractionLengthLeft();
  } else if (previousStepSize > 0.) {
    SubtractNumberOfInteractionLengthLeft(previousStepSize);
  }
  *condition = NotForced;
  currentInteractionLength = GetMeanFreePath(track, previousStepSize, condition);
  return currentInteractionLength < DBL_MAX
             ? theNumberOfInteractionLengthLeft * currentInteractionLength
             : DBL_MAX;
}

G4VParticleChange* G4VDiscreteProcess::PostStepDoIt(const G4Track&, const G4Step&) {
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}
