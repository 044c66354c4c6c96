// SteppingActionMessenger: the command directory "/tarvo/stepping/" of the truth stepping
// action, with "/tarvo/stepping/diagnostics", which switches the step listing of
// T1SteppingAction on or off (after each step has been recorded).

#ifndef SteppingActionMessenger_hh
#define SteppingActionMessenger_hh

#include "G4UImessenger.hh"

class G4UIcmdWithABool;
class G4UIdirectory;
class SteppingAction;

class SteppingActionMessenger : public G4UImessenger {
 public:
  explicit SteppingActionMessenger(SteppingAction* steppingAction);
  ~SteppingActionMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  SteppingAction* fSteppingAction;
  G4UIdirectory* fDirectory;
  G4UIcmdWithABool* fDiagnosticsCmd;
};

#endif
