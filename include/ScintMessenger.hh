// ScintMessenger: the extended command set of a scintillator counter: besides the standard
// commands of its directory, its shape (type), material, dimensions and position.

#ifndef ScintMessenger_hh
#define ScintMessenger_hh

#include "GeoConstructorMessenger.hh"

class ScintConstructor;
class G4UIcmdWith3VectorAndUnit;
class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAString;

class ScintMessenger : public GeoConstructorMessenger {
 public:
  explicit ScintMessenger(ScintConstructor* counter);
  ~ScintMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  ScintConstructor* fCounter;
  G4UIcmdWithAString* fTypeCmd;
  G4UIcmdWithADoubleAndUnit* fWidthCmd;
  G4UIcmdWithADoubleAndUnit* fHeightCmd;
  G4UIcmdWithADoubleAndUnit* fLengthCmd;
  G4UIcmdWith3VectorAndUnit* fPositionCmd;
  G4UIcmdWithAString* fMaterialCmd;
};

#endif
