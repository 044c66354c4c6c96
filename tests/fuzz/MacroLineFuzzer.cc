// Fuzz target: macro lines through G4UImanager::ApplyCommand, with detsim's whole command tree
// after /run/initialize. Each line of the input is applied as a command, as a macro would; the
// state carries over from one input to the next, as in a long interactive session.
//
// What the harness bounds, so that only faults count as findings:
// - commands that reach outside the process are taken out of the tree: those that read macros
//   or engine states from paths, write files anywhere (GDML, random-engine states, history) or
//   run other programs; the harness works in a fresh directory of its own, where the output
//   files of runs are removed after each input;
// - /run/beamOn runs at most one event per command, and the tracking of one input stops after
//   kStepBudget steps (the event is aborted), so a legitimately long event is no hang;
// - a geometry the world refuses to build (a fatal G4Exception from a GetPiece(), as designed)
//   ends the input: detsim is set up afresh with its default geometry. Any other fatal
//   exception aborts, as in detsim, and is reported as a crash.
// FUZZ_VERBOSE=1 in the environment shows what detsim prints.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ActionInitialization.hh"
#include "DetectorConstruction.hh"
#include "G4GDMLParser.hh"
#include "G4RunManager.hh"
#include "G4RunManagerFactory.hh"
#include "G4StateManager.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4UIcommand.hh"
#include "G4UImanager.hh"
#include "G4UIparameter.hh"
#include "G4UserSteppingAction.hh"
#include "G4VExceptionHandler.hh"
#include "G4VisExecutive.hh"
#include "G4coutDestination.hh"
#include "G4ios.hh"
#include "PhysicsList.hh"

namespace {

constexpr long kStepBudget = 200000;

// Commands that read or write files by path or run other programs.
const char* const kOutsideCommands[] = {"/control/execute",
                                        "/control/loop",
                                        "/control/foreach",
                                        "/control/macroPath",
                                        "/control/saveHistory",
                                        "/control/shell",
                                        "/persistency/gdml/write",
                                        "/random/resetEngineFrom",
                                        "/random/resetEngineFromEachEvent",
                                        "/random/setDirectoryName",
                                        "/random/saveThisRun",
                                        "/random/saveThisEvent",
                                        "/random/setSavingFlag",
                                        "/random/saveEachEventFlag"};

class Silence : public G4coutDestination {
 public:
  G4int ReceiveG4cout(const G4String&) override { return 0; }
  G4int ReceiveG4cerr(const G4String&) override { return 0; }
};

// Thrown out of a fatal G4Exception by which the world refuses a geometry.
struct GeometryRefused {};

class FatalExceptionPolicy : public G4VExceptionHandler {
 public:
  G4bool Notify(const char* origin, const char* code, G4ExceptionSeverity severity,
                const char* description) override {
    if (severity == JustWarning) return false;
    const std::string where = origin;
    const std::string designed = "::GetPiece()";
    if (where.size() >= designed.size() &&
        where.compare(where.size() - designed.size(), designed.size(), designed) == 0) {
      throw GeometryRefused{};
    }
    std::cerr << "fatal G4Exception " << code << " from " << origin << ":\n"
              << description << std::endl;
    return true;
  }
};

// Runs detsim's stepping action and aborts the event once the input has used its steps.
class BoundedStepping : public G4UserSteppingAction {
 public:
  explicit BoundedStepping(G4UserSteppingAction* detsimAction) : fDetsimAction(detsimAction) {}

  void SetSteppingManagerPointer(G4SteppingManager* manager) override {
    G4UserSteppingAction::SetSteppingManagerPointer(manager);
    fDetsimAction->SetSteppingManagerPointer(manager);
  }
  void UserSteppingAction(const G4Step* step) override {
    fDetsimAction->UserSteppingAction(step);
    if (++fSteps > kStepBudget) {
      step->GetTrack()->SetTrackStatus(fKillTrackAndSecondaries);
      G4RunManager::GetRunManager()->AbortEvent();
    }
  }
  void NewInput() { fSteps = 0; }

 private:
  std::unique_ptr<G4UserSteppingAction> fDetsimAction;
  long fSteps = 0;
};

// detsim as its main routine sets it up, initialised, less the commands that reach outside.
class Detsim {
 public:
  Detsim() {
    // A run manager deleted before leaves the state at Quit; its successor starts afresh.
    G4StateManager* state = G4StateManager::GetStateManager();
    if (state->GetCurrentState() == G4State_Quit) state->SetNewState(G4State_PreInit);
    fRunManager = G4RunManagerFactory::CreateRunManager(G4RunManagerType::Serial);
    fRunManager->SetUserInitialization(new DetectorConstruction);
    fRunManager->SetUserInitialization(new PhysicsList);
    fRunManager->SetUserInitialization(new ActionInitialization);
    fVisManager = new G4VisExecutive("Quiet");
    fVisManager->Initialize();
    fGdmlParser.SetOutputFileOverwrite(true);
    fGdmlParser.SetSDExport(true);
    G4UImanager* ui = G4UImanager::GetUIpointer();
    if (ui->ApplyCommand("/run/initialize") != 0) std::abort();
    fStepping = new BoundedStepping(
        const_cast<G4UserSteppingAction*>(fRunManager->GetUserSteppingAction()));
    fRunManager->SetUserAction(fStepping);
    for (const char* path : kOutsideCommands) {
      if (G4UIcommand* command = ui->FindCommand(path)) ui->RemoveCommand(command);
    }
    ui->FindCommand("/run/beamOn")
        ->GetParameter(0)
        ->SetParameterRange("numberOfEvent >= 0 && numberOfEvent <= 1");
  }
  ~Detsim() {
    delete fVisManager;
    delete fRunManager;
  }

  void NewInput() { fStepping->NewInput(); }

 private:
  G4RunManager* fRunManager;
  G4VisManager* fVisManager;
  G4GDMLParser fGdmlParser;
  BoundedStepping* fStepping;  // owned by the run manager
};

// Not deleted at the end of the program, like the run manager of a Geant4 program that exits
// without deleting it: the toolkit's static objects it uses may be gone by then.
Detsim* gDetsim = nullptr;

// The harness's own working directory, removed at the end of the program.
class WorkDirectory {
 public:
  WorkDirectory() {
    char path[] = "/tmp/fuzz_macro_lines.XXXXXX";
    if (mkdtemp(path) == nullptr) std::abort();
    fPath = path;
    std::filesystem::current_path(fPath);
  }
  ~WorkDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
  }

 private:
  std::filesystem::path fPath;
};

void RemoveRunOutput() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".root") std::filesystem::remove(entry.path());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static Silence silence;
  static FatalExceptionPolicy policy;
  static WorkDirectory work;
  if (std::getenv("FUZZ_VERBOSE") == nullptr) G4iosSetDestination(&silence);
  G4StateManager::GetStateManager()->SetExceptionHandler(&policy);
  gDetsim = new Detsim;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  G4UImanager* ui = G4UImanager::GetUIpointer();
  gDetsim->NewInput();
  try {
    std::size_t start = 0;
    while (start <= input.size()) {
      std::size_t end = input.find('\n', start);
      if (end == std::string::npos) end = input.size();
      ui->ApplyCommand(input.substr(start, end - start));
      start = end + 1;
    }
  } catch (const GeometryRefused&) {
    G4cerr << "fuzz harness: the geometry was refused; detsim is set up afresh" << G4endl;
    delete gDetsim;
    gDetsim = new Detsim;
  }
  RemoveRunOutput();
  return 0;
}
