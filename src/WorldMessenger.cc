/*
 * Registers the UI commands that set the world's width, height and length, whether it holds a
 * single stand-alone module, and that module's name, and passes each accepted value on to the
 * WorldConstructor. The constructor creates the commands, and the destructor deletes the five it
 * made. SetNewValue matches the incoming command pointer against each one and calls the matching
 * setter. Commands it does not own go to GeoConstructorMessenger::SetNewValue.
 */
#include "WorldMessenger.hh"

#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcommandStatus.hh"
#include "WorldConstructor.hh"

WorldMessenger::WorldMessenger(WorldConstructor* world)
    : GeoConstructorMessenger(world, "Control the world geometry."), fWorld(world) {
  // Up to 100 m; whether the detector fits is checked when the geometry is constructed.
  fWidthCmd = MakeLengthCommand("width", "Width", "Set the width of the world.",
                                "Width > 0 && Width <= 100000");
  fHeightCmd = MakeLengthCommand("height", "Height", "Set the height of the world.",
                                 "Height > 0 && Height <= 100000");
  fLengthCmd = MakeLengthCommand("length", "Length", "Set the length of the world.",
                                 "Length > 0 && Length <= 100000");

  fUseStandAloneCmd = new G4UIcmdWithABool(CommandName("UseStandAloneModule"), this);
  fUseStandAloneCmd->SetGuidance("Set true to have only a single module");
  // The parameter is not omittable, so a value must come with the command.
  fUseStandAloneCmd->SetParameterName("UseStandAloneModule", false);
  fUseStandAloneCmd->SetDefaultValue(false);

  fStandAloneNameCmd = new G4UIcmdWithAString(CommandName("StandAloneModuleName"), this);
  fStandAloneNameCmd->SetGuidance("Name of Stand Alone Module");
  fStandAloneNameCmd->SetParameterName("StandAloneModuleName", false);
  fStandAloneNameCmd->SetDefaultValue("NoValueSet");
}

WorldMessenger::~WorldMessenger() {
  delete fWidthCmd;
  delete fHeightCmd;
  delete fLengthCmd;
  delete fUseStandAloneCmd;
  delete fStandAloneNameCmd;
}

void WorldMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fWidthCmd) {
    // GetNewDoubleValue converts the number and unit into internal units; for example, "4 m" gives
    // 4000 mm.
    fWorld->SetWidth(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fHeightCmd) {
    fWorld->SetHeight(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fLengthCmd) {
    fWorld->SetLength(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fUseStandAloneCmd) {
    fWorld->SetUseStandAloneModule(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fStandAloneNameCmd) {
    // The name is checked against the constructor's modules before it is stored. An unknown name
    // fails the command with fParameterOutOfCandidates, lists the known names, and leaves the
    // setting unchanged.
    if (!fWorld->HasConstructor(value)) {
      G4ExceptionDescription ed;
      ed << "no module named \"" << value << "\"; the modules are" << fWorld->ConstructorNames();
      command->CommandFailed(fParameterOutOfCandidates, ed);
      return;
    }
    fWorld->SetStandAloneModuleName(value);
  } else {
    // Commands not created here are handled by the base messenger.
    GeoConstructorMessenger::SetNewValue(command, value);
  }
}
