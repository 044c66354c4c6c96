// WorldMessenger: the commands of the world "/tarvo/": its size, and the standalone mode in which
// one module is built alone at the centre of the world. New values apply at the next geometry
// construction.

#ifndef WorldMessenger_hh
#define WorldMessenger_hh

#include "GeoConstructorMessenger.hh"

class WorldConstructor;
class G4UIcmdWithABool;
class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAString;

class WorldMessenger : public GeoConstructorMessenger {
 public:
  explicit WorldMessenger(WorldConstructor* world);
  ~WorldMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  WorldConstructor* fWorld;
  G4UIcmdWithADoubleAndUnit* fWidthCmd;
  G4UIcmdWithADoubleAndUnit* fHeightCmd;
  G4UIcmdWithADoubleAndUnit* fLengthCmd;
  G4UIcmdWithABool* fUseStandAloneCmd;
  G4UIcmdWithAString* fStandAloneNameCmd;
};

#endif
