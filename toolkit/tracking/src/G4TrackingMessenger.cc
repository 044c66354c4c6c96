/*
 * Exposes a tracking manager to the UI as the /tracking/ directory, with three commands: abort,
 * verbose and storeTrajectory. The constructor builds the commands and names this messenger as
 * their handler. The UI manager then calls SetNewValue with the parsed string, which is converted
 * and passed to the manager, and GetCurrentValue reads the two valued settings back from the
 * manager. The manager is held but not owned, and it is dereferenced on every command, so it must
 * outlive this messenger.
 */
#include "G4TrackingMessenger.hh"

#include "G4ApplicationState.hh"
#include "G4TrackingManager.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"

G4TrackingMessenger::G4TrackingMessenger(G4TrackingManager* trMan) : trackingManager(trMan) {
  TrackingDirectory = new G4UIdirectory("/tracking/");
  TrackingDirectory->SetGuidance("TrackingManager and SteppingManager control commands.");

  AbortCmd = new G4UIcmdWithoutParameter("/tracking/abort", this);
  AbortCmd->SetGuidance("Abort current G4Track processing.");
  // Abort is accepted only in these two states and is refused in any other.
  AbortCmd->AvailableForStates(G4State_GeomClosed, G4State_EventProc);

  VerboseCmd = new G4UIcmdWithAnInteger("/tracking/verbose", this);
  VerboseCmd->SetGuidance("Set Verbose level of tracking category.");
  VerboseCmd->SetGuidance(" -1 : Silent.");
  VerboseCmd->SetGuidance(" 0 : Silent.");
  VerboseCmd->SetGuidance(" 1 : Minimum information of each Step.");
  VerboseCmd->SetGuidance(" 2 : Addition to Level=1, info of secondary particles.");
  // The level may be omitted, and the UI then uses the default of 1 set below.
  VerboseCmd->SetParameterName("verbose_level", true);
  VerboseCmd->SetDefaultValue(1);
  // The UI rejects values below -1 before SetNewValue runs, so -2 never reaches the manager.
  VerboseCmd->SetRange("verbose_level >= -1");

  StoreTrajectoryCmd = new G4UIcmdWithAnInteger("/tracking/storeTrajectory", this);
  StoreTrajectoryCmd->SetGuidance("Store trajectories or not.");
  StoreTrajectoryCmd->SetGuidance(" 0 : Don't Store trajectories.");
  StoreTrajectoryCmd->SetGuidance(" !=0 : Store trajectories.");
  StoreTrajectoryCmd->SetGuidance(" 1 to 4 : a G4Trajectory per track (step end points).");
  StoreTrajectoryCmd->SetParameterName("Store", true);
  StoreTrajectoryCmd->SetDefaultValue(1);
  // Only 0 through 4 pass this check, so 5 is refused.
  StoreTrajectoryCmd->SetRange("Store >=0 && Store <= 4");
}

G4TrackingMessenger::~G4TrackingMessenger() {
  delete AbortCmd;
  delete VerboseCmd;
  delete StoreTrajectoryCmd;
  delete TrackingDirectory;
}

// Dispatches on which command object arrived; integer values have already passed the constructor's
// range checks. Abort ignores its value and only calls EventAborted.
void G4TrackingMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  if (command == VerboseCmd) {
    trackingManager->SetVerboseLevel(G4UIcommand::ConvertToInt(newValues));
  } else if (command == StoreTrajectoryCmd) {
    trackingManager->SetStoreTrajectory(G4UIcommand::ConvertToInt(newValues));
  } else if (command == AbortCmd) {
    trackingManager->EventAborted();
  }
}

G4String G4TrackingMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == VerboseCmd)
    return G4UIcommand::ConvertToString(trackingManager->GetVerboseLevel());
  if (command == StoreTrajectoryCmd)
    return G4UIcommand::ConvertToString(trackingManager->GetStoreTrajectory());
  // Abort has no value to report, so it and any other command get an empty string.
  return "";
}
