/*
 * Base for processes that act only after the step: at-rest and along-step actions are turned off,
 * the step length comes from the shared discrete helper, and PostStepDoIt clears the
 * interaction-length counter.
 */
#include "G4VDiscreteProcess.hh"

#include "detail/DiscreteStepLength.hh"

G4VDiscreteProcess::G4VDiscreteProcess(const G4String& aName, G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAtRestDoIt = false;
  enableAlongStepDoIt = false;
}

G4double G4VDiscreteProcess::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                                  G4double previousStepSize,
                                                                  G4ForceCondition* condition) {
  // The lambdas give the helper the reset, the subtraction of the last step and the mean free
  // path; the last captures track and condition by reference, so it must only run within this
  // call.
  return detail::DiscreteStepLength(
      previousStepSize, theNumberOfInteractionLengthLeft, currentInteractionLength, condition,
      [this] { ResetNumberOfInteractionLengthLeft(); },
      [this](G4double step) { SubtractNumberOfInteractionLengthLeft(step); },
      [&] { return GetMeanFreePath(track, previousStepSize, condition); });
}

G4VParticleChange* G4VDiscreteProcess::PostStepDoIt(const G4Track&, const G4Step&) {
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}
