/*
 * Adds five commands to the generic geometry commands, setting the CsI barrel's inner radius,
 * crystal length, ring length, crystals per ring and number of rings. Each value goes straight to
 * the CsIConstructor's setter, and any other command goes to GeoConstructorMessenger. The ranges
 * only bound single values; GetPiece checks how they combine when it builds.
 */
#include "CsIMessenger.hh"

#include "CsIConstructor.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAnInteger.hh"

CsIMessenger::CsIMessenger(CsIConstructor* csi)
    : GeoConstructorMessenger(csi, "Control the CsI ring around the NaI crystal."), fCsI(csi) {
  // The envelope keeps 0.5 mm from the inner faces and the wrapping takes 0.1 mm of a ring;
  // whether the ring fits between the crystal's flanges and the world's walls is checked when
  // the geometry is constructed.
  fInnerRadiusCmd = MakeLengthCommand("innerRadius", "Radius",
                                      "Set the distance of the crystals' inner faces from the beam "
                                      "axis (above 269.6 mm to clear the crystal's flanges).",
                                      "Radius > 0.5 && Radius <= 10000");
  fCrystalLengthCmd =
      MakeLengthCommand("crystalLength", "Length", "Set the radial length of the crystals.",
                        "Length > 0 && Length <= 10000");
  fRingLengthCmd = MakeLengthCommand("ringLength", "Length",
                                     "Set the length along the beam of one ring of crystals.",
                                     "Length > 0.1 && Length <= 10000");
  fCrystalsPerRingCmd = MakeCountCommand("crystalsPerRing", "Set the number of crystals in a ring.",
                                         "Count>=3 && Count<=360");
  fRingsCmd = MakeCountCommand("rings", "Set the number of rings along the beam.",
                               "Count>=1 && Count<=100");
}

G4UIcmdWithAnInteger* CsIMessenger::MakeCountCommand(const char* name, const char* guidance,
                                                     const char* range) {
  auto* command = new G4UIcmdWithAnInteger(CommandName(name), this);
  command->SetGuidance(guidance);
  // The range string refers to the parameter by name, so it must say 'Count' as set here. The
  // value may not be omitted.
  command->SetParameterName("Count", false);
  command->SetRange(range);
  return command;
}

CsIMessenger::~CsIMessenger() {
  // The messenger owns these five commands; the base class's commands are not deleted here.
  delete fInnerRadiusCmd;
  delete fCrystalLengthCmd;
  delete fRingLengthCmd;
  delete fCrystalsPerRingCmd;
  delete fRingsCmd;
}

void CsIMessenger::SetNewValue(G4UIcommand* command, G4String value) {
  if (command == fInnerRadiusCmd) {
    // GetNewDoubleValue reads the number with its unit and converts it to Geant4's internal units.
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
    // Unmatched commands, such as the base class's own, are handled by GeoConstructorMessenger.
    GeoConstructorMessenger::SetNewValue(command, value);
  }
}
