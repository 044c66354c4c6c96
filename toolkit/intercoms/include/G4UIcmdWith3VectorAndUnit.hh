// A command with three numbers and a unit ("/tarvo/B1/position 0 0 -5 cm"). Units, default
// unit and range behave as for G4UIcmdWithADoubleAndUnit; GetNew3VectorValue gives the vector
// in internal units.

#ifndef G4UIcmdWith3VectorAndUnit_hh
#define G4UIcmdWith3VectorAndUnit_hh

#include "G4UIcommand.hh"

class G4UIcmdWith3VectorAndUnit : public G4UIcommand {
 public:
  G4UIcmdWith3VectorAndUnit(const char* theCommandPath, G4UImessenger* theMessenger);

  G4int DoIt(G4String parameterList) override;

  static G4ThreeVector GetNew3VectorValue(const char* paramString);
  static G4ThreeVector GetNew3VectorRawValue(const char* paramString);
  static G4double GetNewUnitValue(const char* paramString);

  G4String ConvertToStringWithBestUnit(const G4ThreeVector& vec);
  G4String ConvertToStringWithDefaultUnit(const G4ThreeVector& vec);

  void SetParameterName(const char* theNameX, const char* theNameY, const char* theNameZ,
                        G4bool omittable, G4bool currentAsDefault = false);
  void SetDefaultValue(const G4ThreeVector& defVal);
  void SetUnitCategory(const char* unitCategory);
  void SetUnitCandidates(const char* candidateList);
  void SetDefaultUnit(const char* defUnit);
};

#endif
