/*
 * Gives a GeoConstructor a command directory named after its full name. The directory holds
 * commands to set the constructor's visibility, its daughters' visibility and its sensitive
 * detector, and SetNewValue routes each command to the matching GeoConstructor call.
 * MakeLengthCommand adds further length commands in the same directory, taking a parameter name,
 * guidance and range.
 */
#include "GeoConstructorMessenger.hh"

#include <sstream>

#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UIparameter.hh"
#include "GeoConstructor.hh"
#include "SensitiveDetectorFactory.hh"

GeoConstructorMessenger::GeoConstructorMessenger(GeoConstructor* constructor, const char* guidance)
    : fConstructor(constructor), fDirectoryPath(constructor->GetName() + "/") {
  // The directory is fixed from the constructor's name at this point, so renaming the constructor
  // later does not move the commands.
  fDirectory = new G4UIdirectory(fDirectoryPath);
  fDirectory->SetGuidance(guidance != nullptr ? guidance : "Commands for a TARVO sub-detector.");

  fVisibleCmd = new G4UIcmdWithABool(CommandName("visible"), this);
  fVisibleCmd->SetGuidance("The object is drawn if this is true.");
  fVisibleCmd->SetParameterName("Visibility", false);

  fVisibleDaughtersCmd = new G4UIcmdWithABool(CommandName("visibleDaughters"), this);
  fVisibleDaughtersCmd->SetGuidance("The daughters of this object are drawn if this is true.");
  fVisibleDaughtersCmd->SetParameterName("Visibility", false);

  fSensitiveCmd = new G4UIcommand(CommandName("sensitive"), this);
  fSensitiveCmd->SetGuidance("Set the name of the sensitive detector");
  fSensitiveCmd->SetParameter(new G4UIparameter("Name", 's', false));
  fSensitiveCmd->SetParameter(new G4UIparameter("Type", 's', false));
}

GeoConstructorMessenger::~GeoConstructorMessenger() {
  delete fDirectory;
  delete fVisibleCmd;
  delete fVisibleDaughtersCmd;
  delete fSensitiveCmd;
}

G4UIcmdWithADoubleAndUnit* GeoConstructorMessenger::MakeLengthCommand(const char* name,
                                                                      const char* parameter,
                                                                      const char* guidance,
                                                                      const char* range) {
  auto* command = new G4UIcmdWithADoubleAndUnit(CommandName(name), this);
  command->SetGuidance(guidance);
  command->SetParameterName(parameter, false);
  command->SetUnitCategory("Length");
  // The range is checked in the unit parameter's default, which therefore names mm; the unit
  // parameter stays required, as SetDefaultUnit would make it omittable.
  command->GetParameter(1)->SetDefaultValue("mm");
  command->SetRange(range);
  // The caller receives the command; this class's destructor does not delete it.
  return command;
}

void GeoConstructorMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fVisibleCmd) {
    fConstructor->SetVisible(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fVisibleDaughtersCmd) {
    fConstructor->SetVisibleDaughters(G4UIcmdWithABool::GetNewBoolValue(value));
  } else if (command == fSensitiveCmd) {
    // The value holds the detector name and then its type, separated by blanks; a missing word
    // leaves that string empty.
    std::istringstream words(value);
    std::string detectorName;
    std::string detectorType;
    words >> detectorName >> detectorType;
    fConstructor->SetSensitiveDetector(SensitiveDetectorFactory(detectorType).MakeSD(detectorName));
  }
}
