// G4ProcessTableMessenger: the /process/ commands: list the processes (all, or of one type),
// switch a process (or a process type) on or off for all particles or one, and set a process's
// verbosity.
#ifndef G4ProcessTableMessenger_hh
#define G4ProcessTableMessenger_hh

#include "G4UImessenger.hh"

class G4ProcessTable;
class G4UIcmdWithAString;
class G4UIcommand;
class G4UIdirectory;

class G4ProcessTableMessenger : public G4UImessenger {
 public:
  explicit G4ProcessTableMessenger(G4ProcessTable* pTable);
  ~G4ProcessTableMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;

 private:
  // The process type named, or -1 when the text is no type name.
  static G4int GetProcessType(const G4String& aTypeName);
  // Switches the named process (or process type) on or off; refuses an unknown name. Between
  // runs the physics is marked as modified, so that tables that sum several processes (the
  // energy losses of a particle) are rebuilt without the inactive ones.
  void Activate(G4UIcommand* command, const G4String& parameters, G4bool fActive);

  G4ProcessTable* theProcessTable;
  G4UIdirectory* thisDirectory;
  G4UIcmdWithAString* listCmd;
  G4UIcommand* verboseCmd;
  G4UIcommand* activateCmd;
  G4UIcommand* inactivateCmd;
};

#endif
