#include "CsIMessenger.hh"

#include "CsIConstructor.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAnInteger.hh"

CsIMessenger::CsIMessenger(CsIConstructor* csi)
    : GeoConstructorMessenger(csi, "Control the CsI ring around the NaI crystal."), fCsI(csi) {
  fInnerRadiusCmd = MakeLengthCommand("innerRadius", "Radius",
                                      "Set the distance of the crystals' inner faces from the beam "
                                      "axis (above 269.6 mm to clear the crystal's flanges).");
  fCrystalLengthCmd =
      MakeLengthCommand("crystalLength", "Length", "Set the radial length of the crystals.");
  fRingLengthCmd = MakeLengthCommand("ringLength", "Length",
                                     "Set the length along the beam of one ring of crystals.");
  fCrystalsPerRingCmd =
      MakeCountCommand("crystalsPerRing", "Set the number of crystals in a ring.", "Count>=3");
  fRingsCmd = MakeCountCommand("rings", "Set the number of rings along the beam.", "Count>=1");
}

G4UIcmdWithAnInteger* CsIMessenger::MakeCountCommand(const char* name, const char* guidance,
                                                     const char* range) {
  auto* command = new G4UIcmdWithAnInteger(CommandName(name), this);
  command->SetGuidance(guidance);
  command->SetParameterName("Count", false);
  command->SetRange(range);
  return command;
}

CsIMessenger::~CsIMessenger() {
  delete fInnerRadiusCmd;
  delete fCrystalLengthCmd;
  delete fRingLengthCmd;
  delete fCrystalsPerRingCmd;
  delete fRingsCmd;
}

void CsIMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fInnerRadiusCmd) {
    fCsI->SetInnerRadius(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fCrystalLengthCmd) {
    fCsI->SetCrystalLength(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fRingLengthCmd) {
    fCsI->SetRingLength(G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value));
  } else if (command == fCrystalsPerRingCmd) {
    fCsI->SetCrystalsPerRing(G4UIcmdWithAnInteger::GetNewIntValue(value));
  } else if (command == fRingsCmd) {
    fCsI->SetRings(G4UIcmdWithAnInteger::GetNewIntValue(value));
  } else {
    GeoConstructorMessenger::SetNewValue(command, value);
  }
}
