// G4StackingMessenger: the /event/stack/ commands: print the number of stacked tracks, clear
// stacks, and set the stack manager's verbosity.
#ifndef G4StackingMessenger_hh
#define G4StackingMessenger_hh

#include "G4UImessenger.hh"

class G4StackManager;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class G4StackingMessenger : public G4UImessenger {
 public:
  explicit G4StackingMessenger(G4StackManager* fCont);
  ~G4StackingMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;

 private:
  G4StackManager* fContainer;
  G4UIdirectory* stackDir;
  G4UIcmdWithoutParameter* statusCmd;
  G4UIcmdWithAnInteger* clearCmd;
  G4UIcmdWithAnInteger* verboseCmd;
};

#endif
