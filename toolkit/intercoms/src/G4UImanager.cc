/*
 * Runs the UI through a single G4UImanager that holds the command tree, the alias list, the
 * command history and the macro search path. ApplyCommand takes a command line through alias
 * substitution, lookup in the tree, a state check and history recording, then calls the command's
 * DoIt and reports any refusal itself. Macro files run in nested G4UIbatch sessions, and loops
 * re-run a macro with an alias set on each pass. The current-value getters cache the last command
 * queried and its value string, so repeated calls for different parameters query the command only
 * once.
 */
#include "G4UImanager.hh"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "G4StateManager.hh"
#include "G4Tokenizer.hh"
#include "G4UIaliasList.hh"
#include "G4UIbatch.hh"
#include "G4UIcommand.hh"
#include "G4UIcommandStatus.hh"
#include "G4UIcontrolMessenger.hh"
#include "G4UIsession.hh"
#include "G4ios.hh"
#include "detail/CommandLimits.hh"

namespace {
G4UImanager* theInstance = nullptr;
// Set once the instance is destroyed, so GetUIpointer then returns nullptr instead of building a
// new manager.
G4bool theInstanceDeleted = false;

// A macro that executes itself would otherwise recurse until the stack overflows.
constexpr G4int kMaxMacroDepth = 64;
// Bounds alias substitution, which an alias containing itself would make endless.
constexpr G4int kMaxAliasSubstitutions = 1000;

// Collapses runs of '/', so "/run//beamOn" becomes "/run/beamOn".
G4String WithoutDoubledSlashes(const G4String& path) {
  G4String single;
  single.reserve(path.size());
  for (char c : path) {
    if (c != '/' || single.empty() || single.back() != '/') single += c;
  }
  return single;
}
}  // namespace

G4bool G4UImanager::doublePrecisionStr = false;

G4UImanager* G4UImanager::GetUIpointer() {
  if (theInstance == nullptr && !theInstanceDeleted) {
    theInstance = new G4UImanager;
    // The messenger is made after theInstance is set, so any GetUIpointer call made while it
    // registers its commands returns this manager instead of creating another.
    theInstance->controlMessenger = std::make_unique<G4UIcontrolMessenger>();
  }
  return theInstance;
}

G4UImanager* G4UImanager::GetMasterUIpointer() {
  return GetUIpointer();
}

G4UImanager::G4UImanager()
    : treeTop(std::make_unique<G4UIcommandTree>("/")),
      aliasList(std::make_unique<G4UIaliasList>()) {}

G4UImanager::~G4UImanager() {
  // The messenger and its commands are destroyed first, while theInstance still points to this
  // manager.
  controlMessenger.reset();
  if (saveHistory) historyFile.close();
  theInstance = nullptr;
  theInstanceDeleted = true;
}

void G4UImanager::UseDoublePrecision(G4bool val) {
  doublePrecisionStr = val;
}

G4bool G4UImanager::DoublePrecisionStr() {
  return doublePrecisionStr;
}

G4String G4UImanager::GetCurrentValues(const char* aCommand) {
  // The found command is kept in savedCommand for the cache that GetCurrentStringValue uses.
  savedCommand = treeTop->FindPath(aCommand);
  if (savedCommand == nullptr) {
    G4cerr << "command <" << aCommand << "> not found" << G4endl;
    return G4String();
  }
  return savedCommand->GetCurrentValue();
}

void G4UImanager::AddNewCommand(G4UIcommand* newCommand) {
  treeTop->AddNewCommand(newCommand);
}

void G4UImanager::RemoveCommand(G4UIcommand* aCommand) {
  // Clears the cache so that it never points at a removed command.
  if (savedCommand == aCommand) savedCommand = nullptr;
  treeTop->RemoveCommand(aCommand);
}

void G4UImanager::ExecuteMacroFile(const char* fileName) {
  if (macroDepth >= kMaxMacroDepth) {
    G4cerr << "***** Macro file <" << fileName << "> not executed: macros nested deeper than "
           << kMaxMacroDepth << " levels *****" << G4endl;
    lastRC = fParameterUnreadable;
    return;
  }
  ++macroDepth;
  // The batch is built with the current session and becomes the session while it runs; the session
  // that SessionStart returns is restored afterwards.
  G4UIbatch batch(fileName, session);
  session = &batch;
  lastRC = 0;
  session = batch.SessionStart();
  // lastRC holds the batch result, which Loop, Foreach and the /control/ commands read after this
  // call returns.
  lastRC = batch.GetLastReturnCode();
  --macroDepth;
}

void G4UImanager::Loop(const char* macroFile, const char* variableName, G4double initialValue,
                       G4double finalValue, G4double stepSize) {
  if (stepSize == 0. || !std::isfinite(stepSize)) {
    G4cerr << "***** Loop over <" << macroFile << "> not executed: the step must be a non-zero "
           << "number *****" << G4endl;
    lastRC = fParameterOutOfRange;
    return;
  }
  // Values are computed from the pass number, so that rounding never drops the final value.
  const G4double lastPass = std::floor((finalValue - initialValue) / stepSize + 1e-9);
  // Written as a negated comparison so that a NaN quotient is refused as well.
  if (!(lastPass < detail::kMaxLoopPasses)) {
    G4cerr << "***** Loop over <" << macroFile << "> not executed: from " << initialValue << " to "
           << finalValue << " in steps of " << stepSize << " makes more than "
           << detail::kMaxLoopPasses << " passes *****" << G4endl;
    lastRC = fParameterOutOfRange;
    return;
  }
  std::ostringstream value;
  for (G4int k = 0; k <= static_cast<G4int>(lastPass); ++k) {
    value.str("");
    value << initialValue + static_cast<G4double>(k) * stepSize;
    if (!LoopPass(macroFile, variableName, value.str())) break;
  }
}

void G4UImanager::Foreach(const char* macroFile, const char* variableName, const char* candidates) {
  G4Tokenizer next(candidates);
  // Iteration ends at the first empty token.
  for (G4String value = next(); !value.empty(); value = next()) {
    if (!LoopPass(macroFile, variableName, value)) break;
  }
}

G4bool G4UImanager::LoopPass(const char* macroFile, const char* variableName,
                             const G4String& value) {
  // The alias is set before each run, so the macro sees this pass's value in {variableName}.
  SetAlias((G4String(variableName) + " " + value).c_str());
  ExecuteMacroFile(FindMacroPath(macroFile));
  if (lastRC == 0) return true;
  G4ExceptionDescription ed;
  ed << "Loop aborted due to a command execution error - error code " << lastRC;
  G4Exception("G4UImanager::Foreach", "UIMAN0201", JustWarning, ed);
  return false;
}

void G4UImanager::LoopS(const char* valueList) {
  G4Tokenizer next(valueList);
  const G4String macroFile = next();
  const G4String variable = next();
  const G4double initial = G4UIcommand::ConvertToDouble(next());
  const G4double final = G4UIcommand::ConvertToDouble(next());
  const G4String step = next();
  // A missing step defaults to 1, matching the omittable step parameter of /control/loop.
  Loop(macroFile, variable, initial, final, step.empty() ? 1. : G4UIcommand::ConvertToDouble(step));
}

void G4UImanager::ForeachS(const char* valueList) {
  G4Tokenizer next(valueList);
  const G4String macroFile = next();
  const G4String variable = next();
  G4String values = next();
  // Tokenizing splits a quoted list into pieces, so the pieces are rejoined with single spaces
  // before the surrounding quotes are removed.
  for (G4String more = next(); !more.empty(); more = next()) values += " " + more;
  if (!values.empty() && values[0] == '"') {
    values.erase(0, 1);
    if (!values.empty() && values.back() == '"') values.pop_back();
  }
  Foreach(macroFile, variable, values);
}

G4int G4UImanager::ApplyCommand(const char* aCmd) {
  if (std::strlen(aCmd) > detail::kMaxCommandLength) {
    G4cerr << "***** Command <" << G4String(aCmd).substr(0, 200) << "...> is longer than "
           << detail::kMaxCommandLength << " characters -- command ignored *****" << G4endl;
    return fParameterUnreadable;
  }
  const G4String aCommand = SolveAlias(aCmd);
  // SolveAlias returns an empty string on any failure and has already printed the reason.
  if (aCommand.empty()) return fAliasNotFound;
  if (verboseLevel != 0) G4cout << aCommand << G4endl;

  const std::size_t blank = aCommand.find(' ');
  // Only the text before the first blank names the command; the rest is passed to DoIt unchanged.
  const G4String commandString = WithoutDoubledSlashes(aCommand.substr(0, blank));
  const G4String commandParameter =
      blank == G4String::npos ? G4String() : G4String(aCommand.substr(blank + 1));

  G4UIcommand* targetCommand = treeTop->FindPath(commandString);
  if (targetCommand == nullptr) {
    // With ignoreCmdNotFound set, unknown commands count as success and are not reported.
    if (ignoreCmdNotFound) return fCommandSucceeded;
    ReportRefusal(aCommand, fCommandNotFound, nullptr);
    return fCommandNotFound;
  }
  if (!targetCommand->IsAvailable()) {
    ReportRefusal(aCommand, fIllegalApplicationState, targetCommand);
    return fIllegalApplicationState;
  }

  // Only commands that were found and are available in the current state are recorded.
  if (saveHistory) historyFile << aCommand << G4endl;
  histVec.push_back(aCommand);
  // Keeps the newest maxHistSize entries: with 20 allowed and 21 stored, excess is 1 and the
  // oldest entry is removed. A negative size counts as 0.
  const std::ptrdiff_t excess =
      static_cast<std::ptrdiff_t>(histVec.size()) - std::max(maxHistSize, 0);
  if (excess > 0) histVec.erase(histVec.begin(), histVec.begin() + excess);

  // The failure flag is reset before DoIt, so only a failure set through CommandFailed during this
  // call is seen, as /control/execute sets it.
  targetCommand->ResetFailure();
  G4int status = targetCommand->DoIt(commandParameter);
  // DoIt can succeed while the handler marked the command failed; in that case the failure code is
  // returned.
  if (status == fCommandSucceeded) status = targetCommand->IfCommandFailed();
  if (status != fCommandSucceeded) ReportRefusal(aCommand, status, targetCommand);
  return status;
}

void G4UImanager::ReportRefusal(const G4String& aCommand, G4int code,
                                const G4UIcommand* target) const {
  if (code == fCommandNotFound) {
    G4cerr << "***** COMMAND NOT FOUND <" << aCommand << "> *****" << G4endl;
    return;
  }
  if (code == fIllegalApplicationState) {
    G4StateManager* states = G4StateManager::GetStateManager();
    G4cerr << "***** Illegal application state <" << aCommand << "> : the state is "
           << states->GetStateString(states->GetCurrentState()) << ", the command is available in";
    for (const auto state : *const_cast<G4UIcommand*>(target)->GetStateList()) {
      G4cerr << " " << states->GetStateString(state);
    }
    G4cerr << " *****" << G4endl;
    return;
  }
  // Failures flagged through CommandFailed are reported with their description. Other codes ending
  // in 99 mean a range violation, and any remaining code is shown as an illegal parameter with
  // code % 100.
  const G4String& why = target->GetFailureDescription();
  if (target->IfCommandFailed() != 0) {
    G4cerr << "***** Command failed (" << code << ") <" << aCommand << ">"
           << (why.empty() ? "" : " : ") << why << " *****" << G4endl;
  } else if (code % 100 == 99) {
    G4cerr << "***** Parameters out of range <" << aCommand << "> : " << why << " *****" << G4endl;
  } else {
    G4cerr << "***** Illegal parameter (" << code % 100 << ") <" << aCommand << "> : " << why
           << " *****" << G4endl;
  }
}

G4UIcommand* G4UImanager::FindCommand(const char* aCmd) {
  const G4String command = SolveAlias(aCmd);
  if (command.empty()) return nullptr;
  // Resolves the command the same way ApplyCommand does, but without running it or checking the
  // state.
  return treeTop->FindPath(WithoutDoubledSlashes(command.substr(0, command.find(' '))));
}

void G4UImanager::StoreHistory(const char* fileName) {
  StoreHistory(true, fileName);
}

void G4UImanager::StoreHistory(G4bool historySwitch, const char* fileName) {
  // Any open history file is closed first, so switching files and passing false both end the
  // previous recording.
  if (saveHistory) historyFile.close();
  saveHistory = false;
  if (!historySwitch) return;
  historyFile.open(fileName);
  // If the file cannot be opened, saveHistory stays false and nothing is written.
  if (!historyFile) {
    G4cerr << "***** Cannot open the history file <" << fileName << "> *****" << G4endl;
    return;
  }
  saveHistory = true;
}

void G4UImanager::ListCommands(const char* direc) {
  G4String path = direc;
  // "run" becomes "/run/" before the tree lookup.
  if (path.empty() || path[0] != '/') path = "/" + path;
  if (path.back() != '/') path += "/";
  G4UIcommandTree* tree = treeTop->FindCommandTree(path);
  if (tree == nullptr) {
    G4cout << "Directory <" << path << "> is not found." << G4endl;
    return;
  }
  tree->List();
}

void G4UImanager::SetAlias(const char* aliasLine) {
  const G4String line = G4StrUtil::strip_copy(aliasLine);
  const std::size_t blank = line.find(' ');
  const G4String aliasName = line.substr(0, blank);
  // A line with no blank gives an empty value.
  G4String aliasValue = blank == G4String::npos ? G4String() : G4String(line.substr(blank + 1));
  G4StrUtil::lstrip(aliasValue);
  // One leading quote and one trailing quote are removed, so x "1 2" sets x to 1 2.
  if (!aliasValue.empty() && aliasValue[0] == '"') {
    aliasValue.erase(0, 1);
    if (!aliasValue.empty() && aliasValue.back() == '"') aliasValue.pop_back();
  }
  aliasList->ChangeAlias(aliasName, aliasValue);
}

void G4UImanager::RemoveAlias(const char* aliasName) {
  aliasList->RemoveAlias(aliasName);
}

void G4UImanager::ListAlias() {
  aliasList->List();
}

G4String G4UImanager::SolveAlias(const char* aCmd) {
  G4String aCommand = aCmd;
  G4int substitutions = 0;
  // Substitution stops at a '{' at or after the first '#', so braces in a trailing comment are
  // kept. Without a '#', find returns npos and every '{' qualifies.
  for (std::size_t open = aCommand.find('{'); open != G4String::npos && open < aCommand.find('#');
       open = aCommand.find('{')) {
    const std::size_t close = aCommand.find('}', open);
    if (close == G4String::npos) {
      G4cerr << "***** Unmatched alias parenthesis in <" << aCommand << "> -- command ignored *****"
             << G4endl;
      return G4String();
    }
    // The innermost pair: the last '{' before the first '}'.
    open = aCommand.rfind('{', close);
    const G4String name = aCommand.substr(open + 1, close - open - 1);
    const G4String* value = aliasList->FindAlias(name);
    if (value == nullptr || value->empty()) {
      G4cerr << "***** Alias <" << name << "> not found in <" << aCmd
             << "> -- command ignored *****" << G4endl;
      return G4String();
    }
    // Each replacement is counted, because a value containing a reference to itself would
    // otherwise keep the loop going forever.
    if (++substitutions > kMaxAliasSubstitutions) {
      G4cerr << "***** Alias substitution in <" << aCmd << "> does not end (an alias containing "
             << "itself?) -- command ignored *****" << G4endl;
      return G4String();
    }
    aCommand.replace(open, close - open + 1, *value);
    if (aCommand.size() > detail::kMaxCommandLength) {
      G4cerr << "***** Alias substitution in <" << G4String(aCmd).substr(0, 200)
             << "> makes a command longer than " << detail::kMaxCommandLength
             << " characters -- command ignored *****" << G4endl;
      return G4String();
    }
  }
  return aCommand;
}

G4String G4UImanager::CurrentParameterToken(const char* aCommand, G4int parameterNumber) {
  // parameterNumber is 1-based: next() runs that many times, so 1 gives the first token, and 0 or
  // less gives an empty token and the message.
  G4Tokenizer next(savedParameters);
  G4String token;
  for (G4int i = 0; i < parameterNumber; ++i) token = next();
  if (token.empty()) {
    G4cerr << "***** Parameter " << parameterNumber << " of <" << aCommand << "> has no current "
           << "value *****" << G4endl;
  }
  return token;
}

G4String G4UImanager::GetCurrentStringValue(const char* aCommand, G4int parameterNumber,
                                            G4bool reGet) {
  // The cached value string is reused only when the same command path was queried last and reGet
  // is false.
  if (reGet || savedCommand == nullptr || savedCommand->GetCommandPath() != aCommand) {
    savedParameters = GetCurrentValues(aCommand);
  }
  return CurrentParameterToken(aCommand, parameterNumber);
}

G4int G4UImanager::GetCurrentIntValue(const char* aCommand, G4int parameterNumber, G4bool reGet) {
  return G4UIcommand::ConvertToInt(GetCurrentStringValue(aCommand, parameterNumber, reGet));
}

G4double G4UImanager::GetCurrentDoubleValue(const char* aCommand, G4int parameterNumber,
                                            G4bool reGet) {
  return G4UIcommand::ConvertToDouble(GetCurrentStringValue(aCommand, parameterNumber, reGet));
}

G4String G4UImanager::GetCurrentStringValue(const char* aCommand, const char* aParameterName,
                                            G4bool reGet) {
  const G4UIcommand* command = treeTop->FindPath(aCommand);
  if (command != nullptr) {
    // Parameter index i maps to token number i + 1.
    for (std::size_t i = 0; i < command->GetParameterEntries(); ++i) {
      if (command->GetParameter(static_cast<G4int>(i))->GetParameterName() == aParameterName) {
        return GetCurrentStringValue(aCommand, static_cast<G4int>(i) + 1, reGet);
      }
    }
  }
  G4cerr << "***** Parameter <" << aParameterName << "> of <" << aCommand << "> not found *****"
         << G4endl;
  return G4String();
}

G4int G4UImanager::GetCurrentIntValue(const char* aCommand, const char* aParameterName,
                                      G4bool reGet) {
  return G4UIcommand::ConvertToInt(GetCurrentStringValue(aCommand, aParameterName, reGet));
}

G4double G4UImanager::GetCurrentDoubleValue(const char* aCommand, const char* aParameterName,
                                            G4bool reGet) {
  return G4UIcommand::ConvertToDouble(GetCurrentStringValue(aCommand, aParameterName, reGet));
}

G4bool G4UImanager::Notify(G4ApplicationState) {
  return true;
}

void G4UImanager::SetCoutDestination(G4UIsession* const value) {
  G4iosSetDestination(value);
}

G4String G4UImanager::GetPreviousCommand(G4int i) const {
  // An out-of-range index gives an empty string.
  return (i >= 0 && i < GetNumberOfHistory()) ? histVec[static_cast<std::size_t>(i)] : G4String();
}

void G4UImanager::ParseMacroSearchPath() {
  searchDirs.clear();
  G4Tokenizer next(macroSearchPath);
  // Splits "a:b" into "a" and "b"; the loop stops at the first empty token.
  for (G4String dir = next(":"); !dir.empty(); dir = next(":")) searchDirs.push_back(dir);
}

G4String G4UImanager::FindMacroPath(const G4String& fname) const {
  for (const auto& dir : searchDirs) {
    G4String path = dir + "/" + fname;
    struct stat info {};
    // The first directory holding a regular file of that name wins; otherwise the name is returned
    // unchanged for the caller to use as given.
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
  }
  return fname;
}
