// A command with a number and a unit ("/tarvo/width 12 cm"). The unit must be one of the
// candidates, normally every unit of a category (SetUnitCategory); with a default unit it may
// be omitted. A range expression is checked in the default unit. GetNewDoubleValue gives the
// value in internal units (mm, ns, MeV).

#ifndef G4UIcmdWithADoubleAndUnit_hh
#define G4UIcmdWithADoubleAndUnit_hh

#include "G4UIcommand.hh"

class G4UIcmdWithADoubleAndUnit : public G4UIcommand {
 public:
  G4UIcmdWithADoubleAndUnit(const char* theCommandPath, G4UImessenger* theMessenger);

  G4int DoIt(G4String parameterList) override;

  static G4double GetNewDoubleValue(const char* paramString);
  static G4double GetNewDoubleRawValue(const char* paramString);
  static G4double GetNewUnitValue(const char* paramString);

  // The value in the unit of its category that reads best, or in the default unit.
  G4String ConvertToStringWithBestUnit(G4double val);
  G4String ConvertToStringWithDefaultUnit(G4double val);

  void SetParameterName(const char* theName, G4bool omittable, G4bool currentAsDefault = false);
  void SetDefaultValue(G4double defVal);
  void SetUnitCategory(const char* unitCategory);
  void SetUnitCandidates(const char* candidateList);
  // Makes the unit omittable, with defUnit as its default and its category's units as
  // candidates.
  void SetDefaultUnit(const char* defUnit);
};

#endif
