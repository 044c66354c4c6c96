/*
 * Defines the /control/ UI commands and carries them out on the UI manager. The constructor
 * creates each command with this messenger as its receiver. Applying one of them leads to
 * SetNewValue, which identifies the command by pointer and forwards the parameter string to
 * G4UImanager or G4StateManager. GetCurrentValue reports the current setting for the commands that
 * have one. The four arithmetic commands share one builder and one handler that stores the result
 * as an alias. The destructor deletes every command created here, and deletes the directory last.
 */
#include "G4UIcontrolMessenger.hh"

#include <cstdlib>

#include "G4StateManager.hh"
#include "G4Tokenizer.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIcommandStatus.hh"
#include "G4UIdirectory.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"

namespace {
// Builds a parameter of the given type letter with a default value, which matters only for
// omittable parameters such as the loop step of "1.0".
G4UIparameter* Parameter(const char* name, char type, G4bool omittable,
                         const char* defaultValue = "") {
  auto* parameter = new G4UIparameter(name, type, omittable);
  parameter->SetDefaultValue(defaultValue);
  return parameter;
}
}  // namespace

G4UIcontrolMessenger::G4UIcontrolMessenger() {
  controlDirectory = new G4UIdirectory("/control/");
  controlDirectory->SetGuidance("UI control commands.");

  macroPathCommand = new G4UIcmdWithAString("/control/macroPath", this);
  macroPathCommand->SetGuidance("Set macro search path with colon-separated list.");
  macroPathCommand->SetParameterName("path", false);

  executeCommand = new G4UIcmdWithAString("/control/execute", this);
  executeCommand->SetGuidance("Execute a macro file.");
  executeCommand->SetParameterName("fileName", false);

  loopCommand = new G4UIcommand("/control/loop", this);
  loopCommand->SetGuidance("Execute a macro file more than once.");
  loopCommand->SetGuidance("Loop counter can be used as an aliased variable.");
  // The parameter order here is the token order LoopS reads: macro file, counter name, first
  // value, last value, and an optional step.
  loopCommand->SetParameter(Parameter("macroFile", 's', false));
  loopCommand->SetParameter(Parameter("counterName", 's', false));
  loopCommand->SetParameter(Parameter("initialValue", 'd', false));
  loopCommand->SetParameter(Parameter("finalValue", 'd', false));
  loopCommand->SetParameter(Parameter("stepSize", 'd', true, "1.0"));

  foreachCommand = new G4UIcommand("/control/foreach", this);
  foreachCommand->SetGuidance("Execute a macro file more than once.");
  foreachCommand->SetGuidance("Loop variable can be used as an aliased variable.");
  foreachCommand->SetGuidance("The value list must be enclosed by double quotes (\").");
  foreachCommand->SetParameter(Parameter("macroFile", 's', false));
  foreachCommand->SetParameter(Parameter("variableName", 's', false));
  // The value list is a single 's' parameter, so it must be quoted to hold several values;
  // ForeachS strips the quotes.
  foreachCommand->SetParameter(Parameter("valueList", 's', false));

  suppressAbortionCommand = new G4UIcmdWithAnInteger("/control/suppressAbortion", this);
  suppressAbortionCommand->SetGuidance("Suppress the program abortion caused by G4Exception.");
  suppressAbortionCommand->SetGuidance("  0 : abortion is not suppressed (default)");
  suppressAbortionCommand->SetGuidance("  1 : abortion is suppressed while an event is processed");
  suppressAbortionCommand->SetGuidance("  2 : abortion is always suppressed");
  suppressAbortionCommand->SetParameterName("level", true);
  // The range limits the level to 0, 1 or 2.
  suppressAbortionCommand->SetRange("level >= 0 && level <= 2");
  suppressAbortionCommand->SetDefaultValue(0);

  verboseCommand = new G4UIcmdWithAnInteger("/control/verbose", this);
  verboseCommand->SetGuidance("Applied command will also be shown on screen.");
  verboseCommand->SetGuidance("This command is useful with MACRO file.");
  verboseCommand->SetGuidance("  0 : silent");
  verboseCommand->SetGuidance("  1 : only the valid commands are shown.");
  verboseCommand->SetGuidance("  2 : comment lines are also shown (default).");
  verboseCommand->SetParameterName("switch", true);
  verboseCommand->SetRange("switch >= 0 && switch <=2");
  verboseCommand->SetDefaultValue(2);

  doublePrecCommand = new G4UIcmdWithABool("/control/useDoublePrecision", this);
  doublePrecCommand->SetGuidance(
      "Use double precision for printing out the current parameter "
      "value(s).");
  doublePrecCommand->SetParameterName("useDoublePrecision", true);
  doublePrecCommand->SetDefaultValue(true);

  historyCommand = new G4UIcmdWithAString("/control/saveHistory", this);
  historyCommand->SetGuidance("Start recording the executed commands in a file.");
  historyCommand->SetParameterName("fileName", true);
  historyCommand->SetDefaultValue("G4History.macro");

  stopStoreHistoryCommand = new G4UIcmdWithoutParameter("/control/stopSavingHistory", this);
  stopStoreHistoryCommand->SetGuidance("Stop recording the history file.");

  aliasCommand = new G4UIcommand("/control/alias", this);
  aliasCommand->SetGuidance("Set an alias.");
  aliasCommand->SetGuidance("String can be aliased by this command.");
  aliasCommand->SetGuidance("The string may contain one or more spaces,");
  aliasCommand->SetGuidance("the string must be enclosed by double quotes (\").");
  aliasCommand->SetGuidance("To use an alias, enclose the alias name with");
  aliasCommand->SetGuidance("parenthesis \"{\" and \"}\".");
  aliasCommand->SetParameter(Parameter("aliasName", 's', false));
  aliasCommand->SetParameter(Parameter("aliasValue", 's', false));

  unaliasCommand = new G4UIcmdWithAString("/control/unalias", this);
  unaliasCommand->SetGuidance("Remove an alias.");
  unaliasCommand->SetParameterName("aliasName", false);

  listAliasCommand = new G4UIcmdWithoutParameter("/control/listAlias", this);
  listAliasCommand->SetGuidance("List aliases.");

  getEnvCmd = new G4UIcmdWithAString("/control/getEnv", this);
  getEnvCmd->SetGuidance("Get a shell environment variable and define it as an alias.");
  getEnvCmd->SetParameterName("variableName", false);

  echoCmd = new G4UIcmdWithAString("/control/echo", this);
  echoCmd->SetGuidance("Display a string, with aliases replaced.");
  echoCmd->SetParameterName("value", false);

  ManualCommand = new G4UIcmdWithAString("/control/manual", this);
  ManualCommand->SetGuidance("Display all of sub-directories and commands.");
  ManualCommand->SetGuidance("Directory path should be given by FULL-PATH.");
  ManualCommand->SetParameterName("dirPath", true);
  ManualCommand->SetDefaultValue("/");

  maxHistSizeCommand = new G4UIcmdWithAnInteger("/control/maximumStoredHistory", this);
  maxHistSizeCommand->SetGuidance("Set maximum number of stored UI commands.");
  maxHistSizeCommand->SetParameterName("max", true);
  // Negative sizes are refused by this range, and ApplyCommand also treats a negative size as
  // zero.
  maxHistSizeCommand->SetRange("max >= 0");
  maxHistSizeCommand->SetDefaultValue(20);

  addCommand =
      MakeArithmeticCommand("/control/add", "Define a new alias as the sum of two values.");
  subtractCommand = MakeArithmeticCommand("/control/subtract",
                                          "Define a new alias as the subtraction of two values.");
  multiplyCommand = MakeArithmeticCommand(
      "/control/multiply", "Define a new alias as the multiplification of two values.");
  divideCommand =
      MakeArithmeticCommand("/control/divide", "Define a new alias as the division of two values.");
  // Index 2 is value2, the third parameter made by MakeArithmeticCommand, so a zero divisor is
  // excluded by the range and not inside SetArithmeticAlias.
  divideCommand->GetParameter(2)->SetParameterRange("value2 != 0.");
}

// Each arithmetic command takes an alias name and two numbers. Which operation runs is chosen
// later by comparing the command pointer.
G4UIcommand* G4UIcontrolMessenger::MakeArithmeticCommand(const char* path, const char* guidance) {
  auto* command = new G4UIcommand(path, this);
  command->SetGuidance(guidance);
  command->SetGuidance(" Syntax : <new_alias> <value1> <value2>");
  command->SetGuidance(" Existing alias is overwritten.");
  command->SetParameter(Parameter("new_alias", 's', false));
  command->SetParameter(Parameter("value1", 'd', false));
  command->SetParameter(Parameter("value2", 'd', false));
  return command;
}

G4UIcontrolMessenger::~G4UIcontrolMessenger() {
  delete macroPathCommand;
  delete executeCommand;
  delete loopCommand;
  delete foreachCommand;
  delete suppressAbortionCommand;
  delete verboseCommand;
  delete doublePrecCommand;
  delete historyCommand;
  delete stopStoreHistoryCommand;
  delete aliasCommand;
  delete unaliasCommand;
  delete listAliasCommand;
  delete getEnvCmd;
  delete echoCmd;
  delete ManualCommand;
  delete maxHistSizeCommand;
  delete addCommand;
  delete subtractCommand;
  delete multiplyCommand;
  delete divideCommand;
  // The directory is deleted after all of the commands under it.
  delete controlDirectory;
}

void G4UIcontrolMessenger::SetArithmeticAlias(G4UIcommand* command, const G4String& newValue) {
  // Tokens come in parameter order: for "/control/add sum 2 3", name is "sum", x is 2 and y is 3.
  G4Tokenizer next(newValue);
  const G4String name = next();
  const G4double x = G4UIcommand::ConvertToDouble(next());
  const G4double y = G4UIcommand::ConvertToDouble(next());
  // Division is the fallback, and the three tests below override it. With x 2 and y 3, addCommand
  // gives 5, subtractCommand gives -1, multiplyCommand gives 6, and divideCommand keeps 2/3.
  G4double result = x / y;
  if (command == addCommand) result = x + y;
  if (command == subtractCommand) result = x - y;
  if (command == multiplyCommand) result = x * y;
  // The alias line has the form "name value", the same form /control/alias takes, so an existing
  // alias of that name is overwritten.
  G4UImanager::GetUIpointer()->SetAlias(
      (name + " " + G4UIcommand::ConvertToString(result)).c_str());
}

// Dispatches by comparing command with the stored pointers; a command not matched here does
// nothing.
void G4UIcontrolMessenger::SetNewValue(G4UIcommand* command, G4String newValue) {
  G4UImanager* ui = G4UImanager::GetUIpointer();
  if (command == macroPathCommand) {
    ui->SetMacroSearchPath(newValue);
    // The colon-separated string is split into search directories now, so later FindMacroPath
    // calls use the new list.
    ui->ParseMacroSearchPath();
  } else if (command == executeCommand || command == loopCommand || command == foreachCommand) {
    // The macro file name is first resolved through the search path; if no listed directory holds
    // the file, the bare name is used.
    if (command == executeCommand) ui->ExecuteMacroFile(ui->FindMacroPath(newValue));
    if (command == loopCommand) ui->LoopS(newValue);
    if (command == foreachCommand) ui->ForeachS(newValue);
    // A nonzero return code from the macro run marks this command as failed, and ApplyCommand then
    // returns and reports that code.
    if (ui->GetLastReturnCode() != 0) {
      G4ExceptionDescription ed;
      ed << "Command aborted (" << ui->GetLastReturnCode() << ")";
      command->CommandFailed(ui->GetLastReturnCode(), ed);
    }
  } else if (command == suppressAbortionCommand) {
    G4StateManager::SetSuppressAbortion(G4UIcommand::ConvertToInt(newValue));
  } else if (command == verboseCommand) {
    ui->SetVerboseLevel(G4UIcommand::ConvertToInt(newValue));
  } else if (command == doublePrecCommand) {
    G4UImanager::UseDoublePrecision(G4UIcommand::ConvertToBool(newValue));
  } else if (command == historyCommand) {
    ui->StoreHistory(newValue);
  } else if (command == stopStoreHistoryCommand) {
    // Closes any open history file without opening a new one.
    ui->StoreHistory(false);
  } else if (command == aliasCommand) {
    ui->SetAlias(newValue);
  } else if (command == unaliasCommand) {
    ui->RemoveAlias(newValue);
  } else if (command == listAliasCommand) {
    ui->ListAlias();
  } else if (command == getEnvCmd) {
    // The variable name becomes the alias name: with HOME set, getEnv HOME defines an alias HOME
    // holding its value.
    if (const char* value = std::getenv(newValue.c_str())) {
      ui->SetAlias((newValue + " " + value).c_str());
    } else {
      G4cerr << "<" << newValue << "> is not defined as a shell variable. Command ignored."
             << G4endl;
    }
  } else if (command == echoCmd) {
    // Aliases in newValue were already replaced by SolveAlias in ApplyCommand before this point.
    G4cout << newValue << G4endl;
  } else if (command == ManualCommand) {
    // ListCommands adds a missing leading or trailing '/' to the path.
    ui->ListCommands(newValue);
  } else if (command == maxHistSizeCommand) {
    ui->SetMaxHistSize(G4UIcommand::ConvertToInt(newValue));
  } else if (command == addCommand || command == subtractCommand || command == multiplyCommand ||
             command == divideCommand) {
    SetArithmeticAlias(command, newValue);
  }
}

// Only the five commands checked here report a current value; every other command returns an empty
// string.
G4String G4UIcontrolMessenger::GetCurrentValue(G4UIcommand* command) {
  G4UImanager* ui = G4UImanager::GetUIpointer();
  if (command == macroPathCommand) return ui->GetMacroSearchPath();
  if (command == verboseCommand) return G4UIcommand::ConvertToString(ui->GetVerboseLevel());
  if (command == suppressAbortionCommand) {
    return G4UIcommand::ConvertToString(G4StateManager::GetSuppressAbortion());
  }
  if (command == doublePrecCommand) {
    return G4UIcommand::ConvertToString(G4UImanager::DoublePrecisionStr());
  }
  if (command == maxHistSizeCommand) return G4UIcommand::ConvertToString(ui->GetMaxHistSize());
  return G4String();
}
