/*
 * Provides the /event/ commands, each usable before and after initialisation. drawTracks chooses
 * which trajectories are drawn, printModulo sets how often progress is reported, and debugEvent
 * adds one event number whose steps are printed.
 */
#include "EventActionMessenger.hh"

#include "EventAction.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"

EventActionMessenger::EventActionMessenger(EventAction* eventAction) : fEventAction(eventAction) {
  fDrawCmd = new G4UIcmdWithAString("/event/drawTracks", this);
  fDrawCmd->SetGuidance("Draw the tracks in the event");
  fDrawCmd->SetGuidance("  Choice : none, neutral, charged, charged+n, all");
  fDrawCmd->SetParameterName("choice", true);
  // Omitting the choice draws all trajectories, and SetCandidates refuses any other word.
  fDrawCmd->SetDefaultValue("all");
  fDrawCmd->SetCandidates("none neutral charged charged+n all");
  fDrawCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  fPrintCmd = new G4UIcmdWithAnInteger("/event/printModulo", this);
  fPrintCmd->SetGuidance("Print events modulo n");
  fPrintCmd->SetParameterName("EventNb", false);
  // Zero is refused here; EventAction reports progress only when the modulo is positive.
  fPrintCmd->SetRange("EventNb>0");
  fPrintCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  fDebugCmd = new G4UIcmdWithAnInteger("/event/debugEvent", this);
  fDebugCmd->SetGuidance("D event to debug");
  fDebugCmd->SetParameterName("fNb", false);
  fDebugCmd->SetRange("fNb>=0");
  fDebugCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

EventActionMessenger::~EventActionMessenger() {
  delete fDrawCmd;
  delete fPrintCmd;
  delete fDebugCmd;
}

void EventActionMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fDrawCmd) {
    fEventAction->SetDrawFlag(value);
  } else if (command == fPrintCmd) {
    fEventAction->SetPrintModulo(G4UIcmdWithAnInteger::GetNewIntValue(value));
  } else if (command == fDebugCmd) {
    // Each use adds one more event, and earlier ones stay listed.
    fEventAction->AddDebugEvent(G4UIcmdWithAnInteger::GetNewIntValue(value));
  }
}
