// CsIMessenger: the commands of the CsI ring "/tarvo/CsI/": besides the standard ones, its inner
// radius, crystal length, ring length, crystals per ring and number of rings. New values apply
// at the next geometry construction; "/geometry/test/run" then shows whether the ring still
// clears the crystal's flanges (r > 269.1 mm) and stays inside the world.

#ifndef CsIMessenger_hh
#define CsIMessenger_hh

#include "GeoConstructorMessenger.hh"

class CsIConstructor;
class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAnInteger;

class CsIMessenger : public GeoConstructorMessenger {
 public:
  explicit CsIMessenger(CsIConstructor* csi);
  ~CsIMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  G4UIcmdWithAnInteger* MakeCountCommand(const char* name, const char* guidance, const char* range);

  CsIConstructor* fCsI;
  G4UIcmdWithADoubleAndUnit* fInnerRadiusCmd;
  G4UIcmdWithADoubleAndUnit* fCrystalLengthCmd;
  G4UIcmdWithADoubleAndUnit* fRingLengthCmd;
  G4UIcmdWithAnInteger* fCrystalsPerRingCmd;
  G4UIcmdWithAnInteger* fRingsCmd;
};

#endif
