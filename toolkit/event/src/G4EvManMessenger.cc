/*
 * Registers the /event/ command directory and its commands, and turns each command the UI delivers
 * into one call on the event manager it was built with. The abort and keep commands are accepted
 * only during event processing, because they act on the event in flight. The waiting-stack count
 * is accepted only before initialisation or when idle, within 0 to 10. GetCurrentValue reports
 * only the verbose level.
 */
#include "G4EvManMessenger.hh"

#include "G4EventManager.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"

G4EvManMessenger::G4EvManMessenger(G4EventManager* fEvMan) : fEvManager(fEvMan) {
  eventDirectory = new G4UIdirectory("/event/");
  eventDirectory->SetGuidance("EventManager control commands.");

  abortCmd = new G4UIcmdWithoutParameter("/event/abort", this);
  abortCmd->SetGuidance("Abort current event.");
  abortCmd->AvailableForStates(G4State_EventProc);

  verboseCmd = new G4UIcmdWithAnInteger("/event/verbose", this);
  verboseCmd->SetGuidance("Set Verbose level of event management category.");
  verboseCmd->SetGuidance(" 0 : Silent");
  verboseCmd->SetGuidance(" 1 : Stacking information");
  verboseCmd->SetGuidance(" 2 : More...");
  // The second argument makes the level omittable, so a bare /event/verbose is accepted.
  verboseCmd->SetParameterName("level", true);
  verboseCmd->SetRange("level>=0");

  keepCmd = new G4UIcmdWithoutParameter("/event/keepCurrentEvent", this);
  keepCmd->SetGuidance(
      "Store the current event in G4Run object instead of deleting it at the end of event.");
  keepCmd->AvailableForStates(G4State_EventProc);

  newStackCmd = new G4UIcmdWithAnInteger("/event/stack/setNumberOfAdditionalWaitingStacks", this);
  newStackCmd->SetGuidance("Set the number of additional waiting stacks (up to 10).");
  newStackCmd->SetParameterName("n", false);
  newStackCmd->SetRange("n>=0 && n<=10");
  newStackCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

// The commands are deleted before the directory that lists them.
G4EvManMessenger::~G4EvManMessenger() {
  delete abortCmd;
  delete verboseCmd;
  delete keepCmd;
  delete newStackCmd;
  delete eventDirectory;
}

void G4EvManMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  // Commands are told apart by pointer identity against the members built in the constructor. A
  // command that matches none of them is ignored.
  if (command == abortCmd) {
    fEvManager->AbortCurrentEvent();
  } else if (command == verboseCmd) {
    fEvManager->SetVerboseLevel(G4UIcommand::ConvertToInt(newValues));
  } else if (command == keepCmd) {
    fEvManager->KeepTheCurrentEvent();
  } else if (command == newStackCmd) {
    fEvManager->SetNumberOfAdditionalWaitingStacks(G4UIcommand::ConvertToInt(newValues));
  }
}

G4String G4EvManMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == verboseCmd) return G4UIcommand::ConvertToString(fEvManager->GetVerboseLevel());
  // Every command other than /event/verbose reports an empty string as its current value.
  return "";
}
