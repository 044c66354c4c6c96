/*
 * Offers the /rndm/autoSeed command, whose bool parameter is required and which is accepted in the
 * PreInit and Idle states. Each new value is handed to the RunAction through SetAutoSeed.
 */
#include "RunActionMessenger.hh"

#include "G4UIcmdWithABool.hh"
#include "G4UIdirectory.hh"
#include "RunAction.hh"

RunActionMessenger::RunActionMessenger(RunAction* runAction)
    : fRunAction(runAction), fDirectory(new G4UIdirectory("/rndm/")) {
  fDirectory->SetGuidance("Rndm status control.");

  fAutoSeedCmd = new G4UIcmdWithABool("/rndm/autoSeed", this);
  fAutoSeedCmd->SetGuidance("Switch on/off time-based random seeds");
  fAutoSeedCmd->SetGuidance(" true: run seeds determined by system time");
  fAutoSeedCmd->SetGuidance("false: use command 'random/resetEngineFrom'");
  fAutoSeedCmd->SetGuidance("Default = false");
  fAutoSeedCmd->SetParameterName("autoSeed", false);
  fAutoSeedCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

RunActionMessenger::~RunActionMessenger() {
  // The command is deleted before the directory it sits in.
  delete fAutoSeedCmd;
  delete fDirectory;
}

void RunActionMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fAutoSeedCmd) {
    fRunAction->SetAutoSeed(G4UIcmdWithABool::GetNewBoolValue(value));
  }
}
