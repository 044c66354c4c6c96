/*
 * Defines the /process/ UI commands that list processes, set their verbosity and switch them on or
 * off, all acting on the G4ProcessTable given to the constructor. SetNewValue dispatches on the
 * command pointer. The activation commands accept either a process-type name or a process name,
 * plus an optional particle.
 */
#include "G4ProcessTableMessenger.hh"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "G4ProcessTable.hh"
#include "G4ProcessVector.hh"
#include "G4StateManager.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UImanager.hh"
#include "G4UIparameter.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

namespace {

// Both activation commands share this layout: a required process or type name and an optional
// particle defaulting to "all". They run only in the Idle state.
G4UIcommand* MakeActivationCommand(const char* path, const char* verb, G4UImessenger* messenger) {
  auto* command = new G4UIcommand(path, messenger);
  command->SetGuidance((G4String(verb) + " processes by name or by type.").c_str());
  command->SetGuidance("  procName:     process name or type name");
  command->SetGuidance("  particle:     particle name (default: all particles)");
  auto* name = new G4UIparameter("procName", 's', false);
  command->SetParameter(name);
  auto* particle = new G4UIparameter("particle", 's', true);
  particle->SetDefaultValue("all");
  command->SetParameter(particle);
  command->AvailableForStates(G4State_Idle);
  return command;
}

}  // namespace

G4ProcessTableMessenger::G4ProcessTableMessenger(G4ProcessTable* pTable) : theProcessTable(pTable) {
  thisDirectory = new G4UIdirectory("/process/");
  thisDirectory->SetGuidance("Process Table control commands.");

  listCmd = new G4UIcmdWithAString("/process/list", this);
  listCmd->SetGuidance("List up process names.");
  listCmd->SetGuidance("  list [type]: type is a process type name (all by default).");
  listCmd->SetParameterName("type", true);
  listCmd->SetDefaultValue("all");

  verboseCmd = new G4UIcommand("/process/verbose", this);
  verboseCmd->SetGuidance("Set verbose level for processes.");
  verboseCmd->SetGuidance("  verbose [level] [procName]: all processes by default.");
  auto* level = new G4UIparameter("verbose", 'i', true);
  level->SetDefaultValue(1);
  verboseCmd->SetParameter(level);
  auto* procName = new G4UIparameter("procName", 's', true);
  procName->SetDefaultValue("all");
  verboseCmd->SetParameter(procName);

  activateCmd = MakeActivationCommand("/process/activate", "Activate", this);
  inactivateCmd = MakeActivationCommand("/process/inactivate", "Inactivate", this);
}

G4ProcessTableMessenger::~G4ProcessTableMessenger() {
  delete activateCmd;
  delete inactivateCmd;
  delete verboseCmd;
  delete listCmd;
  delete thisDirectory;
}

G4int G4ProcessTableMessenger::GetProcessType(const G4String& aTypeName) {
  // Compares the printed name of every type from fNotDefined through fUCN; -1 if none matches.
  for (G4int type = fNotDefined; type <= fUCN; ++type) {
    if (G4VProcess::GetProcessTypeName(static_cast<G4ProcessType>(type)) == aTypeName) {
      return type;
    }
  }
  return -1;
}

void G4ProcessTableMessenger::Activate(G4UIcommand* command, const G4String& parameters,
                                       G4bool fActive) {
  std::istringstream words(parameters);
  // particle keeps "all" when the command has no second word.
  G4String name, particle = "all";
  words >> name >> particle;
  // G4ProcessTable uses "ALL" as its every-particle keyword.
  if (particle == "all") particle = "ALL";
  const G4int type = GetProcessType(name);
  // Type names are checked first, so a word that is both a type name and a process name acts on
  // the type.
  if (type >= 0) {
    theProcessTable->SetProcessActivation(static_cast<G4ProcessType>(type), particle, fActive);
  } else {
    const auto* names = theProcessTable->GetNameList();
    // An unknown name fails the command through CommandFailed, and no activation changes.
    if (std::find(names->begin(), names->end(), name) == names->end()) {
      G4ExceptionDescription message;
      message << command->GetCommandPath() << ": illegal process (or type) name [" << name << "]";
      command->CommandFailed(message);
      return;
    }
    theProcessTable->SetProcessActivation(name, particle, fActive);
  }
  if (G4StateManager::GetStateManager()->GetCurrentState() == G4State_Idle) {
    // Flags the physics as modified, so the change is taken up before the next run.
    G4UImanager::GetUIpointer()->ApplyCommand("/run/physicsModified");
  }
}

void G4ProcessTableMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  if (command == listCmd) {
    const G4int type = newValues == "all" ? -1 : GetProcessType(newValues);
    // unique_ptr owns the vector that FindProcesses allocates; an unrecognised type name also
    // lists every process.
    std::unique_ptr<G4ProcessVector> processes(
        type < 0 ? theProcessTable->FindProcesses()
                 : theProcessTable->FindProcesses(static_cast<G4ProcessType>(type)));
    // Each name once, as Geant4 lists them: processes of one name serve several particles.
    std::vector<G4String> listed;
    for (std::size_t i = 0; i < processes->entries(); ++i) {
      const G4String& name = (*processes)[static_cast<G4int>(i)]->GetProcessName();
      if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
      listed.push_back(name);
      G4cout << "  " << name;
      // Four names per line: with six names a line break follows the fourth, and the check after
      // the loop ends the line after the sixth.
      if (listed.size() % 4 == 0) G4cout << G4endl;
    }
    if (listed.size() % 4 != 0) G4cout << G4endl;
  } else if (command == verboseCmd) {
    std::istringstream words(newValues);
    G4int level = 1;
    G4String name = "all";
    // Missing words keep the defaults: level 1 for all processes.
    words >> level >> name;
    std::unique_ptr<G4ProcessVector> processes(
        name == "all" ? theProcessTable->FindProcesses() : theProcessTable->FindProcesses(name));
    for (std::size_t i = 0; i < processes->entries(); ++i) {
      (*processes)[static_cast<G4int>(i)]->SetVerboseLevel(level);
    }
  } else if (command == activateCmd) {
    Activate(command, newValues, true);
  } else if (command == inactivateCmd) {
    Activate(command, newValues, false);
  }
}
