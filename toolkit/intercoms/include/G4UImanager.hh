// The command system's manager (a singleton): it owns the command tree and the aliases, applies
// command lines (alias substitution, look-up, state check, parameter checks, then the
// messenger) and returns Geant4's status codes, printing one line for each refusal. It runs
// macro files through a G4UIbatch session, keeps the history, and offers the loops of
// /control/loop and /control/foreach.

#ifndef G4UImanager_hh
#define G4UImanager_hh

#include <fstream>
#include <memory>
#include <vector>

#include "G4String.hh"
#include "G4Types.hh"
#include "G4UIcommandTree.hh"
#include "G4VStateDependent.hh"

class G4UIaliasList;
class G4UIcommand;
class G4UIcontrolMessenger;
class G4UIsession;

class G4UImanager : public G4VStateDependent {
 public:
  // The manager, created on first use; nullptr once it has been deleted.
  static G4UImanager* GetUIpointer();
  static G4UImanager* GetMasterUIpointer();
  ~G4UImanager() override;

  G4UImanager(const G4UImanager&) = delete;
  G4UImanager& operator=(const G4UImanager&) = delete;

  G4String GetCurrentValues(const char* aCommand);
  void AddNewCommand(G4UIcommand* newCommand);
  void RemoveCommand(G4UIcommand* aCommand);

  void ExecuteMacroFile(const char* fileName);
  // Runs macroFile once for each value, with the alias variableName set to the value.
  void Loop(const char* macroFile, const char* variableName, G4double initialValue,
            G4double finalValue, G4double stepSize = 1.0);
  void Foreach(const char* macroFile, const char* variableName, const char* candidates);
  void LoopS(const char* valueList);
  void ForeachS(const char* valueList);

  G4int ApplyCommand(const char* aCmd);
  G4int ApplyCommand(const G4String& aCmd) { return ApplyCommand(aCmd.c_str()); }
  G4UIcommand* FindCommand(const char* aCmd);
  G4UIcommand* FindCommand(const G4String& aCmd) { return FindCommand(aCmd.c_str()); }

  void StoreHistory(const char* fileName = "G4history.macro");
  void StoreHistory(G4bool historySwitch, const char* fileName = "G4history.macro");
  void ListCommands(const char* direc);

  void SetAlias(const char* aliasLine);
  void RemoveAlias(const char* aliasName);
  void ListAlias();
  // Replaces every {name} outside a comment by the alias value; returns an empty string (after
  // printing why) when an alias is undefined or a brace is unmatched.
  G4String SolveAlias(const char* aCmd);

  G4String GetCurrentStringValue(const char* aCommand, G4int parameterNumber = 1,
                                 G4bool reGet = true);
  G4int GetCurrentIntValue(const char* aCommand, G4int parameterNumber = 1, G4bool reGet = true);
  G4double GetCurrentDoubleValue(const char* aCommand, G4int parameterNumber = 1,
                                 G4bool reGet = true);
  G4String GetCurrentStringValue(const char* aCommand, const char* aParameterName,
                                 G4bool reGet = true);
  G4int GetCurrentIntValue(const char* aCommand, const char* aParameterName, G4bool reGet = true);
  G4double GetCurrentDoubleValue(const char* aCommand, const char* aParameterName,
                                 G4bool reGet = true);

  G4bool Notify(G4ApplicationState requestedState) override;

  G4UIsession* GetSession() const { return session; }
  void SetSession(G4UIsession* const value) { session = value; }
  // Sends G4cout and G4cerr to the session (nullptr: back to the terminal).
  void SetCoutDestination(G4UIsession* const value);

  void SetVerboseLevel(G4int val) { verboseLevel = val; }
  G4int GetVerboseLevel() const { return verboseLevel; }
  G4int GetNumberOfHistory() const { return static_cast<G4int>(histVec.size()); }
  G4String GetPreviousCommand(G4int i) const;
  void SetMaxHistSize(G4int mx) { maxHistSize = mx; }
  G4int GetMaxHistSize() const { return maxHistSize; }

  void SetMacroSearchPath(const G4String& path) { macroSearchPath = path; }
  const G4String& GetMacroSearchPath() const { return macroSearchPath; }
  void ParseMacroSearchPath();
  // The first directory of the search path that holds fname, joined to it; else fname.
  G4String FindMacroPath(const G4String& fname) const;

  void SetIgnoreCmdNotFound(G4bool val) { ignoreCmdNotFound = val; }
  G4UIcommandTree* GetTree() const { return treeTop.get(); }
  G4int GetLastReturnCode() const { return lastRC; }

  static void UseDoublePrecision(G4bool val);
  static G4bool DoublePrecisionStr();

 private:
  G4UImanager();

  void ReportRefusal(const G4String& aCommand, G4int code, const G4UIcommand* target) const;
  // Runs macroFile once with the alias variableName set to value; false when it failed.
  G4bool LoopPass(const char* macroFile, const char* variableName, const G4String& value);
  G4String CurrentParameterToken(const char* aCommand, G4int parameterNumber);

  std::unique_ptr<G4UIcommandTree> treeTop;
  std::unique_ptr<G4UIaliasList> aliasList;
  std::unique_ptr<G4UIcontrolMessenger> controlMessenger;
  G4UIsession* session = nullptr;
  G4String savedParameters;
  G4UIcommand* savedCommand = nullptr;
  G4int verboseLevel = 0;
  std::ofstream historyFile;
  G4bool saveHistory = false;
  std::vector<G4String> histVec;
  G4int maxHistSize = 20;
  G4String macroSearchPath;
  std::vector<G4String> searchDirs;
  G4bool ignoreCmdNotFound = false;
  G4int lastRC = 0;
  G4int macroDepth = 0;
  static G4bool doublePrecisionStr;
};

#endif
