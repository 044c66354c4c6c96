/*
 * Exposes the stepping action's diagnostics switch as a Geant4 UI command under /tarvo/stepping/.
 * The constructor creates the directory and a boolean command. SetNewValue parses a value into the
 * stepping action, and GetCurrentValue reads it back, so the stepping action passed in must
 * outlive this messenger.
 */
#include "SteppingActionMessenger.hh"

#include "G4UIcmdWithABool.hh"
#include "G4UIdirectory.hh"
#include "SteppingAction.hh"

SteppingActionMessenger::SteppingActionMessenger(SteppingAction* steppingAction)
    : fSteppingAction(steppingAction), fDirectory(new G4UIdirectory("/tarvo/stepping/")) {
  fDirectory->SetGuidance("Control of the stepping action.");

  fDiagnosticsCmd = new G4UIcmdWithABool("/tarvo/stepping/diagnostics", this);
  fDiagnosticsCmd->SetGuidance("List every step: the process that limited it, the processes");
  fDiagnosticsCmd->SetGuidance("that took part in it and the secondaries it created.");
  fDiagnosticsCmd->SetGuidance("The truth of the event is recorded either way. Default: off.");
  // The parameter may be omitted, and the default below applies when it is, so a bare
  // "/tarvo/stepping/diagnostics" turns the listing on.
  fDiagnosticsCmd->SetParameterName("on", true);
  fDiagnosticsCmd->SetDefaultValue(true);
  // The command is accepted only before initialisation or between runs, never while a run is in
  // progress.
  fDiagnosticsCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

SteppingActionMessenger::~SteppingActionMessenger() {
  delete fDiagnosticsCmd;
  delete fDirectory;
}

void SteppingActionMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fDiagnosticsCmd) {
    fSteppingAction->SetDiagnostics(G4UIcmdWithABool::GetNewBoolValue(value));
  }
}

G4String SteppingActionMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == fDiagnosticsCmd) {
    return G4UIcommand::ConvertToString(fSteppingAction->GetDiagnostics());
  }
  // Any command this messenger does not own reports an empty string.
  return "";
}
