/*
 * Base for processes that act at rest and after the step; only the along-step action is turned
 * off. The post-step length uses the shared discrete helper like the discrete base. At rest, a
 * fresh exponential count is drawn at every query and scaled by the subclass's mean life. Both
 * DoIts clear the counter.
 */
#include "G4VRestDiscreteProcess.hh"

#include "detail/DiscreteStepLength.hh"

G4VRestDiscreteProcess::G4VRestDiscreteProcess(const G4String& aName, G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAlongStepDoIt = false;
}

G4double G4VRestDiscreteProcess::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                                      G4double previousStepSize,
                                                                      G4ForceCondition* condition) {
  return detail::DiscreteStepLength(
      previousStepSize, theNumberOfInteractionLengthLeft, currentInteractionLength, condition,
      [this] { ResetNumberOfInteractionLengthLeft(); },
      [this](G4double step) { SubtractNumberOfInteractionLengthLeft(step); },
      [&] { return GetMeanFreePath(track, previousStepSize, condition); });
}

G4VParticleChange* G4VRestDiscreteProcess::PostStepDoIt(const G4Track&, const G4Step&) {
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}

G4double G4VRestDiscreteProcess::AtRestGetPhysicalInteractionLength(const G4Track& track,
                                                                    G4ForceCondition* condition) {
  ResetNumberOfInteractionLengthLeft();
  *condition = NotForced;
  currentInteractionLength = GetMeanLifeTime(track, condition);
  // The result is a time: a count of 0.693 and a mean life of 2 ns give about 1.39 ns.
  return theNumberOfInteractionLengthLeft * currentInteractionLength;
}

G4VParticleChange* G4VRestDiscreteProcess::AtRestDoIt(const G4Track&, const G4Step&) {
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}
