/*
 * Defines the /event/stack/ commands that print the stack counts, clear stacks by level and set
 * the manager's verbosity. SetNewValue tells them apart by comparing the command pointer and
 * forwards each to the stack manager.
 */
#include "G4StackingMessenger.hh"

#include "G4StackManager.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"
#include "G4ios.hh"

G4StackingMessenger::G4StackingMessenger(G4StackManager* fCont) : fContainer(fCont) {
  stackDir = new G4UIdirectory("/event/stack/");
  stackDir->SetGuidance("Stack control commands.");

  statusCmd = new G4UIcmdWithoutParameter("/event/stack/status", this);
  statusCmd->SetGuidance("List current status of the stack.");

  clearCmd = new G4UIcmdWithAnInteger("/event/stack/clear", this);
  clearCmd->SetGuidance("Clear stacked tracks.");
  clearCmd->SetGuidance("  2 : clear all tracks in all stacks");
  clearCmd->SetGuidance("  1 : clear tracks in the urgent and waiting stacks");
  clearCmd->SetGuidance("  0 : clear tracks in the waiting stack (default)");
  clearCmd->SetGuidance(" -1 : clear tracks in the urgent stack");
  clearCmd->SetGuidance(" -2 : clear tracks in the postponed stack");
  clearCmd->SetParameterName("level", true);
  clearCmd->SetDefaultValue(0);
  clearCmd->SetRange("level>=-2&&level<=2");
  // Clearing is allowed only while the geometry is closed or an event is being processed.
  clearCmd->AvailableForStates(G4State_GeomClosed, G4State_EventProc);

  verboseCmd = new G4UIcmdWithAnInteger("/event/stack/verbose", this);
  verboseCmd->SetGuidance("Set verbose level for G4StackManager.");
  verboseCmd->SetParameterName("level", true);
  verboseCmd->SetDefaultValue(0);
}

G4StackingMessenger::~G4StackingMessenger() {
  delete statusCmd;
  delete clearCmd;
  delete verboseCmd;
  // The commands are deleted before the directory that holds them.
  delete stackDir;
}

void G4StackingMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  if (command == statusCmd) {
    G4cout << "Urgent stack: " << fContainer->GetNUrgentTrack()
           << "   waiting stack: " << fContainer->GetNWaitingTrack()
           << "   postponed stack: " << fContainer->GetNPostponedTrack() << G4endl;
  } else if (command == clearCmd) {
    const G4int level = G4UIcommand::ConvertToInt(newValues);
    // The three tests add up: 2 clears waiting, urgent and postponed; 1 waiting and urgent; 0
    // waiting only; -1 urgent only; -2 postponed only.
    if (level >= 0) fContainer->ClearWaitingStack();
    if (level == -1 || level >= 1) fContainer->ClearUrgentStack();
    if (level == -2 || level == 2) fContainer->ClearPostponeStack();
  } else if (command == verboseCmd) {
    fContainer->SetVerboseLevel(G4UIcommand::ConvertToInt(newValues));
  }
}
