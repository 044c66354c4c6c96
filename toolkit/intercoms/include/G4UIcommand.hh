// A macro command: its path in the command tree, guidance lines, parameters, an optional range
// expression over the parameter names, and the application states in which it is available.
// DoIt reads a parameter list the way Geant4 does (quoted tokens, omitted parameters replaced by
// defaults or current values, a last string parameter taking the rest of the line), checks it
// and hands the completed list to the messenger. The static converters turn parameter text into
// values and back.

#ifndef G4UIcommand_hh
#define G4UIcommand_hh

#include <vector>

#include "G4ApplicationState.hh"
#include "G4Exception.hh"
#include "G4String.hh"
#include "G4ThreeVector.hh"
#include "G4Types.hh"
#include "G4UIparameter.hh"

class G4UImessenger;

class G4UIcommand {
 public:
  enum CommandType {
    BaseClassCmd,
    WithoutParameterCmd,
    WithABoolCmd,
    WithAnIntegerCmd,
    WithALongIntCmd,
    WithADoubleCmd,
    WithADoubleAndUnitCmd,
    With3VectorCmd,
    With3VectorAndUnitCmd,
    WithAStringCmd,
    CmdDirectory = -1
  };

  G4UIcommand() = default;
  // Registers the command with the UI manager; tBB (broadcast to worker threads) has no
  // effect in this single-threaded toolkit but is kept for source compatibility.
  G4UIcommand(const char* theCommandPath, G4UImessenger* theMessenger, G4bool tBB = true);
  virtual ~G4UIcommand();

  G4UIcommand(const G4UIcommand&) = delete;
  G4UIcommand& operator=(const G4UIcommand&) = delete;

  G4bool operator==(const G4UIcommand& right) const { return this == &right; }
  G4bool operator!=(const G4UIcommand& right) const { return this != &right; }

  // Returns fCommandSucceeded or a refusal code (see G4UIcommandStatus.hh).
  virtual G4int DoIt(G4String parameterList);
  G4String GetCurrentValue();

  void AvailableForStates(G4ApplicationState s1);
  void AvailableForStates(G4ApplicationState s1, G4ApplicationState s2);
  void AvailableForStates(G4ApplicationState s1, G4ApplicationState s2, G4ApplicationState s3);
  void AvailableForStates(G4ApplicationState s1, G4ApplicationState s2, G4ApplicationState s3,
                          G4ApplicationState s4);
  void AvailableForStates(G4ApplicationState s1, G4ApplicationState s2, G4ApplicationState s3,
                          G4ApplicationState s4, G4ApplicationState s5);
  void AvailableForStates(G4ApplicationState s1, G4ApplicationState s2, G4ApplicationState s3,
                          G4ApplicationState s4, G4ApplicationState s5, G4ApplicationState s6);
  G4bool IsAvailable();

  virtual void List();

  static G4String ConvertToString(G4bool boolVal);
  static G4String ConvertToString(G4int intValue);
  static G4String ConvertToString(G4long longValue);
  static G4String ConvertToString(G4double doubleValue);
  static G4String ConvertToString(G4double doubleValue, const char* unitName);
  static G4String ConvertToString(const G4ThreeVector& vec);
  static G4String ConvertToString(const G4ThreeVector& vec, const char* unitName);

  static G4bool ConvertToBool(const char* st);
  static G4int ConvertToInt(const char* st);
  static G4long ConvertToLongInt(const char* st);
  static G4double ConvertToDouble(const char* st);
  static G4double ConvertToDimensionedDouble(const char* st);
  static G4ThreeVector ConvertTo3Vector(const char* st);
  static G4ThreeVector ConvertToDimensioned3Vector(const char* st);

  // Unit look-ups in the units table: the value of a unit, its category, and every unit of a
  // category (symbols, then names) as one blank-separated list.
  static G4double ValueOf(const char* unitName);
  static G4String CategoryOf(const char* unitName);
  static G4String UnitsList(const char* unitCategory);

  void SetRange(const char* rs) { rangeExpression = rs; }
  const G4String& GetRange() const { return rangeExpression; }

  std::size_t GetGuidanceEntries() const { return commandGuidance.size(); }
  const G4String& GetGuidanceLine(G4int i) const { return commandGuidance[i]; }
  void SetGuidance(const char* aGuidance) { commandGuidance.emplace_back(aGuidance); }
  const G4String GetTitle() const {
    return commandGuidance.empty() ? G4String("...Title not available...") : commandGuidance[0];
  }

  const G4String& GetCommandPath() const { return commandPath; }
  const G4String& GetCommandName() const { return commandName; }

  std::size_t GetParameterEntries() const { return parameter.size(); }
  G4UIparameter* GetParameter(G4int i) const { return parameter[i]; }
  // The command owns its parameters and deletes them.
  void SetParameter(G4UIparameter* const newParameter) { parameter.push_back(newParameter); }

  std::vector<G4ApplicationState>* GetStateList() { return &availabelStateList; }
  G4UImessenger* GetMessenger() const { return messenger; }

  void SetToBeBroadcasted(G4bool val) { toBeBroadcasted = val; }
  G4bool ToBeBroadcasted() const { return toBeBroadcasted; }
  void SetToBeFlushed(G4bool val) { toBeFlushed = val; }
  G4bool ToBeFlushed() const { return toBeFlushed; }
  void SetWorkerThreadOnly(G4bool val = true) { workerThreadOnly = val; }
  G4bool IsWorkerThreadOnly() const { return workerThreadOnly; }

  // A messenger reports from SetNewValue that the command could not be carried out; the UI
  // manager then returns errCode and prints the description.
  void CommandFailed(G4int errCode, G4ExceptionDescription& ed);
  void CommandFailed(G4ExceptionDescription& ed);
  G4int IfCommandFailed() const { return commandFailureCode; }
  const G4String& GetFailureDescription() const { return failureDescription; }
  void ResetFailure();

  void SetCommandType(CommandType typ) { commandType = typ; }
  CommandType GetCommandType() const { return commandType; }

  void SetDefaultSortFlag(G4bool val) { ifSort = val; }
  G4bool IfSort() const { return ifSort; }

 protected:
  void G4UIcommandCommonConstructorCode(const char* theCommandPath);
  // Checks the command's range expression against a completed parameter list; returns 0 or
  // fParameterOutOfRange.
  G4int CheckNewValue(const char* newValue);

  G4bool toBeBroadcasted = false;
  G4bool toBeFlushed = false;
  G4bool workerThreadOnly = false;
  G4int commandFailureCode = 0;
  G4String failureDescription;

 private:
  G4int Refuse(G4int code, std::size_t index, const G4String& reason);

  CommandType commandType = BaseClassCmd;
  G4UImessenger* messenger = nullptr;
  G4String commandPath;
  G4String commandName;
  G4String rangeExpression;
  std::vector<G4UIparameter*> parameter;
  std::vector<G4String> commandGuidance;
  std::vector<G4ApplicationState> availabelStateList;
  G4bool ifSort = true;
};

#endif
