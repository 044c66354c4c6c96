/*
 * Base for processes that act only along the step: the constructor turns off the at-rest and
 * post-step actions, and the step-length query forwards to the subclass's continuous limit.
 */
#include "G4VContinuousProcess.hh"

G4VContinuousProcess::G4VContinuousProcess(const G4String& aName, G4ProcessType aType)
    : G4VProcess(aName, aType) {
  enableAtRestDoIt = false;
  enablePostStepDoIt = false;
}

G4double G4VContinuousProcess::AlongStepGetPhysicalInteractionLength(const G4Track& track,
                                                                     G4double previousStepSize,
                                                                     G4double currentMinimumStep,
                                                                     G4double& currentSafety,
                                                                     G4GPILSelection* selection) {
  const G4double stepLimit =
      GetContinuousStepLimit(track, previousStepSize, currentMinimumStep, currentSafety);
  *selection = valueGPILSelection;
  return stepLimit;
}
