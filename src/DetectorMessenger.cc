/*
 * Provides the /detector/ commands. update rebuilds the geometry through
 * DetectorConstruction::UpdateGeometry, and verbose sets or reports the detector's verbosity
 * level.
 */
#include "DetectorMessenger.hh"

#include "DetectorConstruction.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"

DetectorMessenger::DetectorMessenger(DetectorConstruction* detector) : fDetector(detector) {
  fDirectory = new G4UIdirectory("/detector/");
  fDirectory->SetGuidance("Control the detector as a whole.");

  fUpdateCmd = new G4UIcmdWithoutParameter("/detector/update", this);
  fUpdateCmd->SetGuidance("Rebuild the geometry from the current /tarvo/ settings.");
  fUpdateCmd->SetGuidance("The run manager must have been initialised.");
  // Only in the Idle state, after run initialisation, because rebuilding replaces the world the
  // run manager already holds.
  fUpdateCmd->AvailableForStates(G4State_Idle);

  fVerboseCmd = new G4UIcmdWithAnInteger("/detector/verbose", this);
  fVerboseCmd->SetGuidance("Set the verbosity of the detector construction.");
  // The level may be omitted, giving 0.
  fVerboseCmd->SetParameterName("level", true);
  fVerboseCmd->SetDefaultValue(0);
  fVerboseCmd->SetRange("level>=0");
}

DetectorMessenger::~DetectorMessenger() {
  delete fUpdateCmd;
  delete fVerboseCmd;
  // The directory goes last, after the commands under it.
  delete fDirectory;
}

void DetectorMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fUpdateCmd) {
    fDetector->UpdateGeometry();
  } else if (command == fVerboseCmd) {
    fDetector->SetVerbose(G4UIcmdWithAnInteger::GetNewIntValue(value));
  }
}

G4String DetectorMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == fVerboseCmd) {
    return fVerboseCmd->ConvertToString(fDetector->GetVerbose());
  }
  // update has no current value to report.
  return "";
}
