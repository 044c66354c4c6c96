/*
 * Adds commands for one ScintConstructor to the base geometry commands: shape, material, width,
 * height, length and position. SetNewValue matches the command pointer, converts the string and
 * calls the counter's setter, and it hands any other command to the base messenger. The setters
 * only store values, which take effect when the counter next builds its volume.
 */
#include "ScintMessenger.hh"

#include "G4UIcmdWith3VectorAndUnit.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "ScintConstructor.hh"

ScintMessenger::ScintMessenger(ScintConstructor* counter)
    : GeoConstructorMessenger(counter, "Control the scint. geometry."), fCounter(counter) {
  fTypeCmd = new G4UIcmdWithAString(CommandName("type"), this);
  fTypeCmd->SetGuidance("Set the type of the scintillator: Box or Tubs.");
  fTypeCmd->SetParameterName("type", true);
  fTypeCmd->SetDefaultValue("Box");
  // The candidate list makes the UI reject any other word, so the two branches in SetNewValue
  // cover every accepted value.
  fTypeCmd->SetCandidates("Box Tubs");

  fMaterialCmd = new G4UIcmdWithAString(CommandName("material"), this);
  fMaterialCmd->SetGuidance("Set the material name of the scintillator");
  fMaterialCmd->SetParameterName("material", true);
  fMaterialCmd->SetDefaultValue("Scintillator");

  // The range is checked before SetNewValue runs, so values of zero or below, or above 10000,
  // never reach the setters.
  fWidthCmd = MakeLengthCommand("width", "Width", "Set the width of the scintillator.",
                                "Width > 0 && Width <= 10000");
  fHeightCmd = MakeLengthCommand("height", "Height", "Set the height of the scintillator.",
                                 "Height > 0 && Height <= 10000");
  fLengthCmd = MakeLengthCommand("length", "Length", "Set the length of the scintillator.",
                                 "Length > 0 && Length <= 10000");

  fPositionCmd = new G4UIcmdWith3VectorAndUnit(CommandName("position"), this);
  fPositionCmd->SetGuidance("Set the position of the scint. counter.");
  fPositionCmd->SetParameterName("X", "Y", "Z", true, true);
  fPositionCmd->SetDefaultUnit("cm");
  fPositionCmd->SetUnitCandidates("microm mm cm m km");
  // Position may be set only in the PreInit and Idle states.
  fPositionCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

ScintMessenger::~ScintMessenger() {
  delete fTypeCmd;
  delete fWidthCmd;
  delete fHeightCmd;
  delete fLengthCmd;
  delete fPositionCmd;
  delete fMaterialCmd;
}

void ScintMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fTypeCmd) {
    if (value == "Box") {
      fCounter->SetShape(ScintConstructor::kBox);
    } else if (value == "Tubs") {
      fCounter->SetShape(ScintConstructor::kTubs);
    }
  } else if (command == fMaterialCmd) {
    fCounter->SetMaterial(value);
  } else if (command == fWidthCmd) {
    // GetNewDoubleValue applies the given unit, turning "5 cm" into 50 in the internal unit of
    // millimetres.
    fCounter->SetWidth(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fHeightCmd) {
    fCounter->SetHeight(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fLengthCmd) {
    fCounter->SetLength(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fPositionCmd) {
    fCounter->SetPosition(G4UIcmdWith3VectorAndUnit::GetNew3VectorValue(value));
  } else {
    GeoConstructorMessenger::SetNewValue(command, value);
  }
}
