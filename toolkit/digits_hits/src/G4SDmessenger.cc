/*
 * Builds the /hits/ command directory and maps each command onto the manager. list prints the
 * tree, activate and inactivate pass their path to Activate with true or false, and verbose sets
 * the level on the manager and on everything below it.
 */
#include "G4SDmessenger.hh"

#include "G4SDManager.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"

G4SDmessenger::G4SDmessenger(G4SDManager* SDManager) : fSDMan(SDManager) {
  hitsDir = new G4UIdirectory("/hits/");
  hitsDir->SetGuidance("Sensitive detectors and hits.");

  listCmd = new G4UIcmdWithoutParameter("/hits/list", this);
  listCmd->SetGuidance("List the sensitive detectors and whether each is active.");

  activeCmd = new G4UIcmdWithAString("/hits/activate", this);
  activeCmd->SetGuidance("Activate a sensitive detector, or all detectors below a directory.");
  activeCmd->SetGuidance("  /hits/activate /        activates all of them.");
  // The parameter is optional and defaults to "/", so the command given alone switches every
  // detector.
  activeCmd->SetParameterName("detector", true);
  activeCmd->SetDefaultValue("/");

  inactiveCmd = new G4UIcmdWithAString("/hits/inactivate", this);
  inactiveCmd->SetGuidance("Inactivate a sensitive detector, or all detectors below a directory.");
  inactiveCmd->SetGuidance("An inactive detector receives no steps and makes no hits.");
  inactiveCmd->SetParameterName("detector", true);
  inactiveCmd->SetDefaultValue("/");

  verboseCmd = new G4UIcmdWithAnInteger("/hits/verbose", this);
  verboseCmd->SetGuidance("Verbose level of the sensitive detector manager.");
  verboseCmd->SetParameterName("level", true);
  verboseCmd->SetDefaultValue(0);
  verboseCmd->SetRange("level>=0");
}

G4SDmessenger::~G4SDmessenger() {
  delete listCmd;
  delete activeCmd;
  delete inactiveCmd;
  delete verboseCmd;
  delete hitsDir;
}

// Commands are told apart by pointer identity; a command that is not one of these is ignored.
void G4SDmessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  if (command == listCmd) {
    fSDMan->ListTree();
  } else if (command == activeCmd) {
    fSDMan->Activate(newValues, true);
  } else if (command == inactiveCmd) {
    fSDMan->Activate(newValues, false);
  } else if (command == verboseCmd) {
    // The command object itself converts the parameter string to an integer.
    fSDMan->SetVerboseLevel(verboseCmd->GetNewIntValue(newValues));
  }
}
