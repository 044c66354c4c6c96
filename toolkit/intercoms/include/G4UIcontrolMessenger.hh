// The built-in commands of the "/control/" directory that Geant4 macros rely on: running macro
// files (execute, loop, foreach, macroPath), aliases (alias, unalias, listAlias, getEnv and the
// arithmetic add/subtract/multiply/divide), echo, verbose, the manual, history and abortion
// settings.

#ifndef G4UIcontrolMessenger_hh
#define G4UIcontrolMessenger_hh

#include "G4UImessenger.hh"

class G4UIcmdWithABool;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIcommand;
class G4UIdirectory;

class G4UIcontrolMessenger : public G4UImessenger {
 public:
  G4UIcontrolMessenger();
  ~G4UIcontrolMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  G4UIcommand* MakeArithmeticCommand(const char* path, const char* guidance);
  void SetArithmeticAlias(G4UIcommand* command, const G4String& newValue);

  G4UIdirectory* controlDirectory;
  G4UIcmdWithAString* macroPathCommand;
  G4UIcmdWithAString* executeCommand;
  G4UIcommand* loopCommand;
  G4UIcommand* foreachCommand;
  G4UIcmdWithAnInteger* suppressAbortionCommand;
  G4UIcmdWithAnInteger* verboseCommand;
  G4UIcmdWithABool* doublePrecCommand;
  G4UIcmdWithAString* historyCommand;
  G4UIcmdWithoutParameter* stopStoreHistoryCommand;
  G4UIcommand* aliasCommand;
  G4UIcmdWithAString* unaliasCommand;
  G4UIcmdWithoutParameter* listAliasCommand;
  G4UIcmdWithAString* getEnvCmd;
  G4UIcmdWithAString* echoCmd;
  G4UIcmdWithAString* ManualCommand;
  G4UIcmdWithAnInteger* maxHistSizeCommand;
  G4UIcommand* addCommand;
  G4UIcommand* subtractCommand;
  G4UIcommand* multiplyCommand;
  G4UIcommand* divideCommand;
};

#endif
