/*
 * Base for processes that act both continuously along a step and discretely at its end. The
 * post-step length comes from the mean free path through detail::DiscreteStepLength. The
 * along-step length comes from the derived class's GetContinuousStepLimit.
 */
#include "G4VContinuousDiscreteProcess.hh"

#include "detail/DiscreteStepLength.hh"

G4VContinuousDiscreteProcess::G4VContinuousDiscreteProcess(const G4String& aName,
                                                           G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAtRestDoIt = false;
}

G4double G4VContinuousDiscreteProcess::PostStepGetPhysicalInteractionLength(
    const G4Track& track, G4double previousStepSize, G4ForceCondition* condition) {
  // The lambdas let the helper reset, decrement and recompute the member counters and the mean
  // free path; they capture track and condition by reference, so they must not outlive this call.
  return detail::DiscreteStepLength(
      previousStepSize, theNumberOfInteractionLengthLeft, currentInteractionLength, condition,
      [this] { ResetNumberOfInteractionLengthLeft(); },
      [this](G4double step) { SubtractNumberOfInteractionLengthLeft(step); },
      [&] { return GetMeanFreePath(track, previousStepSize, condition); });
}

G4VParticleChange* G4VContinuousDiscreteProcess::PostStepDoIt(const G4Track&, const G4Step&) {
  // The remaining number of interaction lengths is cleared after the interaction, and the particle
  // change is returned as it stands.
  ClearNumberOfInteractionLengthLeft();
  return pParticleChange;
}

G4double G4VContinuousDiscreteProcess::AlongStepGetPhysicalInteractionLength(
    const G4Track& track, G4double previousStepSize, G4double currentMinimumStep,
    G4double& currentSafety, G4GPILSelection* selection) {
  const G4double stepLimit =
      GetContinuousStepLimit(track, previousStepSize, currentMinimumStep, currentSafety);
  *selection = valueGPILSelection;
  return stepLimit;
}
