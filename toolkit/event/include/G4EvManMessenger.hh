// G4EvManMessenger: the /event/ commands of the event manager: abort the current event, set
// the event manager's verbosity, keep the current event, and the number of additional waiting
// stacks.
#ifndef G4EvManMessenger_hh
#define G4EvManMessenger_hh

#include "G4UImessenger.hh"

class G4EventManager;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class G4EvManMessenger : public G4UImessenger {
 public:
  explicit G4EvManMessenger(G4EventManager* fEvMan);
  ~G4EvManMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  G4EventManager* fEvManager;
  G4UIdirectory* eventDirectory;
  G4UIcmdWithoutParameter* abortCmd;
  G4UIcmdWithAnInteger* verboseCmd;
  G4UIcmdWithoutParameter* keepCmd;
  G4UIcmdWithAnInteger* newStackCmd;
};

#endif
