// G4SDmessenger: the /hits/ commands of the detector manager: list the detectors, switch
// detectors (or whole directories of them) on and off, and set the verbosity.
#ifndef G4SDmessenger_hh
#define G4SDmessenger_hh

#include "G4UImessenger.hh"

class G4SDManager;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class G4SDmessenger : public G4UImessenger {
 public:
  explicit G4SDmessenger(G4SDManager* SDManager);
  ~G4SDmessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;

 private:
  G4SDManager* fSDMan;
  G4UIdirectory* hitsDir;
  G4UIcmdWithoutParameter* listCmd;
  G4UIcmdWithAString* activeCmd;
  G4UIcmdWithAString* inactiveCmd;
  G4UIcmdWithAnInteger* verboseCmd;
};

#endif
