// RunActionMessenger: the command directory "/rndm/" of the run action, with "/rndm/autoSeed",
// which switches the seeding of the random engine from the clock at each run start on or off.

#ifndef RunActionMessenger_hh
#define RunActionMessenger_hh

#include "G4UImessenger.hh"

class G4UIcmdWithABool;
class G4UIdirectory;
class RunAction;

class RunActionMessenger : public G4UImessenger {
 public:
  explicit RunActionMessenger(RunAction* runAction);
  ~RunActionMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  RunAction* fRunAction;
  G4UIdirectory* fDirectory;
  G4UIcmdWithABool* fAutoSeedCmd;
};

#endif
