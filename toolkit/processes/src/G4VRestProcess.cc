/*
 * Base for processes that act only at rest: each query draws a new exponential count and scales it
 * by the subclass's mean life, and AtRestDoIt clears the count.
 */
#include "G4VRestProcess.hh"

G4VRestProcess::G4VRestProcess(const G4String& aName, G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAlongStepDoIt = false;
  enablePostStepDoIt = false;
}

G4double G4VRestProcess::AtRestGetPhysicalInteractionLength(const G4Track& track,
                                                            G4ForceCondition* condition) {
  ResetNumberOfInteractionLengthLeft();
  *condition = NotForced;
  currentInteractionLength = GetMeanLifeTime(track, condition);
  return theNumberOfInteractionLengthLeft * currentInteractionLength;
}

G4VParticleChange* G4VRestProcess::AtRestDoIt(const G4Track&, const G4Step&) {
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}
