/*
 * Drives the run cycle. It accepts the user's detector, physics list and actions, and Initialize
 * builds geometry and physics through the kernel between PreInit/Idle and Idle. BeamOn checks the
 * state, starts a run (a G4Run from the user's run action or a plain one), processes events one by
 * one through the event manager, and ends the run. Finished events stay in a fixed-length list of
 * previous events, in the run if kept, or on a deferred-deletion list while something grips them.
 * Random-number status can be saved to files per run or event, copied, or restored.
 */
#include "G4RunManager.hh"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "G4Event.hh"
#include "G4EventManager.hh"
#include "G4Exception.hh"
#include "G4ParticleTable.hh"
#include "G4Run.hh"
#include "G4RunMessenger.hh"
#include "G4SDManager.hh"
#include "G4StateManager.hh"
#include "G4Timer.hh"
#include "G4UImanager.hh"
#include "G4UserEventAction.hh"
#include "G4UserRunAction.hh"
#include "G4UserStackingAction.hh"
#include "G4UserSteppingAction.hh"
#include "G4UserTrackingAction.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VUserActionInitialization.hh"
#include "G4VUserDetectorConstruction.hh"
#include "G4VUserPhysicsList.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "G4Version.hh"
#include "G4ios.hh"
#include "Randomize.hh"

namespace {

// A function-local static pointer, returned by reference so the constructor and destructor can set
// and clear it; it holds the single run manager.
G4RunManager*& Instance() {
  static G4RunManager* instance = nullptr;
  return instance;
}

}  // namespace

G4RunManager* G4RunManager::GetRunManager() {
  return Instance();
}

G4RunManager::G4RunManager()
    : kernel(nullptr),
      eventManager(nullptr),
      timer(new G4Timer),
      previousEvents(new std::list<G4Event*>) {
  // Registration comes before the kernel is built, so the kernel and messenger can already find
  // the run manager through GetRunManager.
  if (Instance() != nullptr) {
    G4Exception("G4RunManager::G4RunManager()", "Run0031", FatalException,
                "G4RunManager constructed twice: only one run manager may exist.");
  }
  Instance() = this;
  kernel = new G4RunManagerKernel;
  // The event manager belongs to the kernel; the run manager only keeps a pointer to it.
  eventManager = kernel->GetEventManager();
  runMessenger = new G4RunMessenger(this);
  versionString = G4Version + " " + G4Date;
}

G4RunManager::~G4RunManager() {
  // The actions and the detector construction belong to the run manager, as everything handed
  // to it; the physics list goes with the kernel.
  CleanUpPreviousEvents();
  delete currentRun;
  delete timer;
  delete runMessenger;
  delete previousEvents;
  delete userRunAction;
  delete userPrimaryGeneratorAction;
  delete userActionInitialization;
  delete kernel;
  delete userDetector;
  Instance() = nullptr;
}

void G4RunManager::SetVerboseLevel(G4int vl) {
  verboseLevel = vl;
  kernel->SetVerboseLevel(vl);
}

void G4RunManager::SetGeometryToBeOptimized(G4bool vl) {
  geometryToBeOptimized = vl;
  kernel->SetGeometryToBeOptimized(vl);
}

void G4RunManager::SetUserInitialization(G4VUserDetectorConstruction* userInit) {
  userDetector = userInit;
}

void G4RunManager::SetUserInitialization(G4VUserPhysicsList* userInit) {
  physicsList = userInit;
  // The kernel defines the list's particles right away, before Initialize.
  kernel->SetPhysics(userInit);
}

void G4RunManager::SetUserInitialization(G4VUserActionInitialization* userInit) {
  userActionInitialization = userInit;
  // Build runs at once, so the actions it creates are in place before the first Initialize or
  // BeamOn.
  userActionInitialization->Build();
}

void G4RunManager::SetUserAction(G4UserRunAction* userAction) {
  userRunAction = userAction;
}

void G4RunManager::SetUserAction(G4VUserPrimaryGeneratorAction* userAction) {
  userPrimaryGeneratorAction = userAction;
}

void G4RunManager::SetUserAction(G4UserEventAction* userAction) {
  // The event manager is the one that calls this action during events; the run manager keeps only
  // a copy of the pointer.
  eventManager->SetUserAction(userAction);
  userEventAction = userAction;
}

void G4RunManager::SetUserAction(G4UserStackingAction* userAction) {
  eventManager->SetUserAction(userAction);
  userStackingAction = userAction;
}

void G4RunManager::SetUserAction(G4UserTrackingAction* userAction) {
  eventManager->SetUserAction(userAction);
  userTrackingAction = userAction;
}

void G4RunManager::SetUserAction(G4UserSteppingAction* userAction) {
  eventManager->SetUserAction(userAction);
  userSteppingAction = userAction;
}

void G4RunManager::SetNumberOfAdditionalWaitingStacks(G4int iAdd) {
  eventManager->SetNumberOfAdditionalWaitingStacks(iAdd);
}

void G4RunManager::SetPrimaryTransformer(G4PrimaryTransformer* pt) {
  eventManager->SetPrimaryTransformer(pt);
}

void G4RunManager::StoreRandomNumberStatusToG4Event(G4int vl) {
  storeRandomNumberStatusToG4Event = vl;
  eventManager->StoreRandomNumberStatusToG4Event(vl);
}

// Accepted only from PreInit or Idle. Each step is redone only while its flag is false, so a
// second Initialize with nothing modified only moves the state Init -> Idle. The helpers restore
// the Init state they find, which is why Idle is set here.
void G4RunManager::Initialize() {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  const G4ApplicationState currentState = stateManager->GetCurrentState();
  if (currentState != G4State_PreInit && currentState != G4State_Idle) {
    G4cerr << "Illegal application state - "
           << "G4RunManager::Initialize() ignored." << G4endl;
    return;
  }
  stateManager->SetNewState(G4State_Init);
  if (!geometryInitialized) InitializeGeometry();
  if (!physicsInitialized) InitializePhysics();
  initializedAtLeastOnce = true;
  if (stateManager->GetCurrentState() != G4State_Idle) stateManager->SetNewState(G4State_Idle);
}

void G4RunManager::InitializeGeometry() {
  if (userDetector == nullptr) {
    G4Exception("G4RunManager::InitializeGeometry()", "Run0033", FatalException,
                "G4VUserDetectorConstruction is not defined!");
    return;
  }
  if (verboseLevel > 1) G4cout << "userDetector->Construct() start." << G4endl;
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  const G4ApplicationState currentState = stateManager->GetCurrentState();
  if (currentState == G4State_PreInit || currentState == G4State_Idle) {
    stateManager->SetNewState(G4State_Init);
  }
  // Construct is called only while the kernel has no world. After ReinitializeGeometry the old
  // world stays and only ConstructSDandField runs again. Passing false tells the kernel the
  // topology did not change.
  if (kernel->GetCurrentWorld() == nullptr)
    kernel->DefineWorldVolume(userDetector->Construct(), false);
  userDetector->ConstructSDandField();
  geometryInitialized = true;
  // This returns to the state found on entry. Called from Initialize that is Init; called alone
  // from Idle it goes Idle -> Init -> Idle.
  stateManager->SetNewState(currentState);
}

void G4RunManager::InitializePhysics() {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  const G4ApplicationState currentState = stateManager->GetCurrentState();
  if (currentState == G4State_PreInit || currentState == G4State_Idle) {
    stateManager->SetNewState(G4State_Init);
  }
  if (physicsList == nullptr) {
    G4Exception("G4RunManager::InitializePhysics()", "Run0034", FatalException,
                "G4VUserPhysicsList is not defined!");
    return;
  }
  kernel->InitializePhysics();
  physicsInitialized = true;
  stateManager->SetNewState(currentState);
}

void G4RunManager::DefineWorldVolume(G4VPhysicalVolume* worldVol, G4bool topologyIsChanged) {
  kernel->DefineWorldVolume(worldVol, topologyIsChanged);
}

// BeamOn needs Idle and one completed Initialize. If geometry or physics was reset since then, it
// initializes again before the run.
G4bool G4RunManager::ConfirmBeamOnCondition() {
  const G4ApplicationState currentState = G4StateManager::GetStateManager()->GetCurrentState();
  if (currentState != G4State_Idle) {
    G4cerr << "Illegal application state - BeamOn() ignored." << G4endl;
    return false;
  }
  if (!initializedAtLeastOnce) {
    G4cerr << " Geant4 kernel should be initialized" << G4endl
           << "before the first BeamOn(). - BeamOn ignored." << G4endl;
    return false;
  }
  if (!geometryInitialized || !physicsInitialized) {
    if (verboseLevel > 0) {
      G4cout << "Start re-initialization because " << G4endl;
      if (!geometryInitialized) G4cout << "  Geometry" << G4endl;
      if (!physicsInitialized) G4cout << "  Physics processes" << G4endl;
      G4cout << "has been modified since last Run." << G4endl;
    }
    Initialize();
  }
  return true;
}

void G4RunManager::BeamOn(G4int n_event, const char* macroFile, G4int n_select) {
  // A count of zero or less makes a fake run: the kernel prepares physics and geometry, but no
  // G4Run is created and the event loop does not iterate. For example, BeamOn(0) only builds the
  // tables.
  fakeRun = n_event <= 0;
  if (ConfirmBeamOnCondition()) {
    numberOfEventToBeProcessed = n_event;
    numberOfEventProcessed = 0;
    RunInitialization();
    DoEventLoop(n_event, macroFile, n_select);
    RunTermination();
  }
  fakeRun = false;
}

void G4RunManager::RunInitialization() {
  // When the kernel refuses (geometry or physics missing), the previous run and events are left as
  // they are.
  if (!kernel->RunInitialization(fakeRun)) return;
  runAborted = false;
  numberOfEventProcessed = 0;
  CleanUpPreviousEvents();
  // The previous run lives until here, so it can still be read after its BeamOn returns.
  delete currentRun;
  currentRun = nullptr;
  if (fakeRun) return;

  if (userRunAction != nullptr) currentRun = userRunAction->GenerateRun();
  // A run action returning nullptr from GenerateRun gets a plain G4Run.
  if (currentRun == nullptr) currentRun = new G4Run;
  currentRun->SetRunID(runIDCounter);
  currentRun->SetNumberOfEventToBeProcessed(numberOfEventToBeProcessed);
  currentRun->SetDCtable(DCtable);
  if (G4SDManager* sdManager = G4SDManager::GetSDMpointerIfExist()) {
    currentRun->SetHCtable(sdManager->GetHCtable());
  }
  std::ostringstream status;
  // The engine state is saved before BeginOfRunAction, so it is the state the run's first random
  // number comes from.
  CLHEP::HepRandom::saveFullState(status);
  randomNumberStatusForThisRun = status.str();
  currentRun->SetRandomNumberStatus(randomNumberStatusForThisRun);

  // This fills the list with n nullptr slots, and StackPreviousEvent keeps it at that length. For
  // example, 3 gives {null, null, null}.
  previousEvents->assign(static_cast<std::size_t>(n_perviousEventsToBeStored), nullptr);
  if (printModulo >= 0 || verboseLevel > 0) {
    G4cout << "### Run " << currentRun->GetRunID() << " starts." << G4endl;
  }
  if (userRunAction != nullptr) userRunAction->BeginOfRunAction(currentRun);
  if (storeRandomNumberStatus) {
    G4String fileName = "currentRun";
    // With per-event files on, run 2 writes currentRun2.rndm instead of currentRun.rndm.
    if (rngStatusEventsFlag) fileName += std::to_string(currentRun->GetRunID());
    StoreRNGStatus(fileName);
  }
}

void G4RunManager::DoEventLoop(G4int n_event, const char* macroFile, G4int n_select) {
  InitializeEventLoop(n_event, macroFile, n_select);
  for (G4int i_event = 0; i_event < n_event; ++i_event) {
    ProcessOneEvent(i_event);
    TerminateOneEvent();
    // The abort flag is read only after TerminateOneEvent, so the event during which the abort
    // came is still analysed and stacked.
    if (runAborted) break;
  }
  TerminateEventLoop();
}

void G4RunManager::InitializeEventLoop(G4int n_event, const char* macroFile, G4int n_select) {
  if (verboseLevel > 0) timer->Start();
  n_select_msg = n_select;
  if (macroFile != nullptr) {
    // A negative n_select runs the macro after every event. For example, BeamOn(10, "vis.mac", -1)
    // runs it after each of the 10 events. Without a macro, n_select_msg is -1, so no event index
    // is below it.
    if (n_select_msg < 0) n_select_msg = n_event;
    msgText = "/control/execute ";
    msgText += macroFile;
    selectMacro = macroFile;
  } else {
    n_select_msg = -1;
    selectMacro = "";
  }
}

void G4RunManager::ProcessOneEvent(G4int i_event) {
  currentEvent = GenerateEvent(i_event);
  eventManager->ProcessOneEvent(currentEvent);
  AnalyzeEvent(currentEvent);
  if (i_event < n_select_msg) G4UImanager::GetUIpointer()->ApplyCommand(msgText);
}

G4Event* G4RunManager::GenerateEvent(G4int i_event) {
  if (userPrimaryGeneratorAction == nullptr) {
    G4Exception("G4RunManager::GenerateEvent()", "Run0032", FatalException,
                "G4VUserPrimaryGeneratorAction is not defined!");
    return nullptr;
  }
  auto* anEvent = new G4Event(i_event);
  // The replay file name matches the one rndmSaveThisEvent writes. For example, directory "rnd/",
  // run 2, event 5 gives "rnd/run2evt5.rndm". A missing file leaves the engine as it is.
  if (readStatusFromFile) {
    // Replays an event from the status saved for it by /random/saveEachEventFlag.
    const G4String fileName = randomNumberStatusDir + "run" +
                              std::to_string(currentRun->GetRunID()) + "evt" +
                              std::to_string(i_event) + ".rndm";
    if (std::ifstream(fileName).good()) {
      CLHEP::HepRandom::restoreEngineStatus(fileName.c_str());
      G4cout << "Random number status was restored from the file: " << fileName << G4endl;
    }
  }
  // This is saved after any restore above, so the event carries the status it was actually
  // generated with.
  if (storeRandomNumberStatusToG4Event > 1) {
    std::ostringstream status;
    CLHEP::HepRandom::saveFullState(status);
    randomNumberStatusForThisEvent = status.str();
    anEvent->SetRandomNumberStatus(randomNumberStatusForThisEvent);
  }
  // The file is written before GeneratePrimaries, so it holds the state from before the event's
  // first random number.
  if (storeRandomNumberStatus) {
    G4String fileName = "currentEvent";
    if (rngStatusEventsFlag) {
      fileName = "run" + std::to_string(currentRun->GetRunID()) + "evt" +
                 std::to_string(anEvent->GetEventID());
    }
    StoreRNGStatus(fileName);
  }
  // Prints every printModulo-th event ID. For example, 100 prints events 0, 100, 200. Zero or less
  // prints none.
  if (printModulo > 0 && anEvent->GetEventID() % printModulo == 0) {
    G4cout << "--> Event " << anEvent->GetEventID() << " starts." << G4endl;
  }
  userPrimaryGeneratorAction->GeneratePrimaries(anEvent);
  return anEvent;
}

void G4RunManager::AnalyzeEvent(G4Event* anEvent) {
  currentRun->RecordEvent(anEvent);
}

void G4RunManager::TerminateOneEvent() {
  StackPreviousEvent(currentEvent);
  currentEvent = nullptr;
  // currentEvent is cleared here, so rndmSaveThisEvent and AbortEvent work only while an event is
  // being processed.
  ++numberOfEventProcessed;
}

void G4RunManager::TerminateEventLoop() {
  // The timer was started only with verboseLevel > 0, so it is stopped and shown under the same
  // condition.
  if (verboseLevel > 0 && !fakeRun) {
    timer->Stop();
    G4cout << " Run terminated." << G4endl << "Run Summary" << G4endl;
    if (runAborted) {
      G4cout << "  Run Aborted after " << numberOfEventProcessed << " events processed." << G4endl;
    } else {
      G4cout << "  Number of events processed : " << numberOfEventProcessed << G4endl;
    }
    G4cout << "  " << *timer << G4endl;
  }
}

void G4RunManager::RunTermination() {
  if (!fakeRun) {
    // Events still waiting for deletion are freed before EndOfRunAction, even those still gripped.
    CleanUpUnnecessaryEvents(0);
    if (userRunAction != nullptr) userRunAction->EndOfRunAction(currentRun);
    // Only real runs use up a run ID, so fake runs leave the numbering unchanged.
    ++runIDCounter;
  }
  kernel->RunTermination();
}

// With no previous events kept, an event is deleted now, deferred while gripped, or left to the
// run if kept. Otherwise the list acts as a ring of fixed length. For example, with length 2, [e1,
// e0] plus e2 becomes [e2, e1], and e0 is deleted, deferred or left to the run.
void G4RunManager::StackPreviousEvent(G4Event* anEvent) {
  if (anEvent->ToBeKept()) currentRun->StoreEvent(anEvent);
  if (n_perviousEventsToBeStored == 0) {
    if (anEvent->GetNumberOfGrips() > 0) {
      eventsToBeDeleted.push_back(anEvent);
    } else if (!anEvent->ToBeKept()) {
      delete anEvent;
    }
  } else {
    previousEvents->push_front(anEvent);
    G4Event* oldest = previousEvents->back();
    previousEvents->pop_back();
    if (oldest != nullptr && !oldest->ToBeKept()) {
      if (oldest->GetNumberOfGrips() > 0) {
        eventsToBeDeleted.push_back(oldest);
      } else {
        delete oldest;
      }
    }
  }
  // Deferred events whose grips have dropped to zero are freed here; gripped ones wait.
  CleanUpUnnecessaryEvents(1);
}

void G4RunManager::CleanUpPreviousEvents() {
  for (G4Event* event : *previousEvents) {
    if (event != nullptr && !event->ToBeKept()) delete event;
  }
  previousEvents->clear();
  CleanUpUnnecessaryEvents(0);
}

// Zero drops every waiting event whatever its grips; any other value drops only the ungripped
// ones. Kept events leave the list but are not deleted, because the run owns them.
void G4RunManager::CleanUpUnnecessaryEvents(G4int keepNEvents) {
  for (auto it = eventsToBeDeleted.begin(); it != eventsToBeDeleted.end();) {
    if ((*it)->GetNumberOfGrips() == 0 || keepNEvents == 0) {
      if (!(*it)->ToBeKept()) delete *it;
      it = eventsToBeDeleted.erase(it);
    } else {
      ++it;
    }
  }
}

// i = 1 is the most recently finished event, up to the configured count. Slots not yet filled in
// this run hold nullptr.
const G4Event* G4RunManager::GetPreviousEvent(G4int i) const {
  if (i < 1 || i > n_perviousEventsToBeStored) return nullptr;
  auto it = previousEvents->begin();
  std::advance(it, i - 1);
  return *it;
}

void G4RunManager::AbortRun(G4bool softAbort) {
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  if (state != G4State_GeomClosed && state != G4State_EventProc) {
    G4cerr << "Run is not in progress. AbortRun() ignored." << G4endl;
    return;
  }
  runAborted = true;
  // A soft abort lets the current event finish and stops the loop after it. A hard abort also
  // marks the current event aborted and stops its processing.
  if (state == G4State_EventProc && !softAbort) {
    currentEvent->SetEventAborted();
    eventManager->AbortCurrentEvent();
  }
}

void G4RunManager::AbortEvent() {
  if (G4StateManager::GetStateManager()->GetCurrentState() != G4State_EventProc) {
    G4cerr << "Event is not in progress. AbortEevnt() ignored." << G4endl;
    return;
  }
  currentEvent->SetEventAborted();
  // The run is not aborted, so the loop goes on with the next event.
  eventManager->AbortCurrentEvent();
}

void G4RunManager::GeometryHasBeenModified(G4bool) {
  // This only flags the kernel, so the next run reopens and closes the geometry without rebuilding
  // it.
  kernel->GeometryHasBeenModified();
}

void G4RunManager::ReinitializeGeometry(G4bool, G4bool) {
  // Clearing the flag makes the next BeamOn run Initialize again, and with it InitializeGeometry.
  geometryInitialized = false;
  kernel->GeometryHasBeenModified();
}

const G4String& G4RunManager::GetRandomNumberStatusForThisEvent() const {
  // Below 2 it warns but still returns the stored string, which then holds no status of the
  // current event.
  if (storeRandomNumberStatusToG4Event < 2) {
    G4Exception("G4RunManager::GetRandomNumberStatusForThisEvent()", "Run0072", JustWarning,
                "The random-number status of events is not stored (use "
                "/run/storeRndmStatToEvent 2).");
  }
  return randomNumberStatusForThisEvent;
}

void G4RunManager::SetRandomNumberStoreDir(const G4String& dir) {
  G4String directory = dir;
  // A slash is appended when missing, so "rnd" becomes "rnd/" and file names can be joined to it
  // directly.
  if (directory.empty() || directory.back() != '/') directory += "/";
  randomNumberStatusDir = directory;
  // The directory is made directly, not through a shell, so that no name can run a command.
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(std::string(directory)), error);
  // On failure the directory is still recorded, and the later saves to it are what fail.
  if (error) {
    G4ExceptionDescription message;
    message << "The directory \"" << directory << "\" for the random-number status files cannot "
            << "be created: " << error.message() << ".";
    G4Exception("G4RunManager::SetRandomNumberStoreDir()", "Run0071", JustWarning, message);
  }
}

void G4RunManager::StoreRNGStatus(const G4String& filenamePrefix) {
  // For example, directory "rnd/" and prefix "currentEvent" give "rnd/currentEvent.rndm".
  const G4String fileName = randomNumberStatusDir + filenamePrefix + ".rndm";
  CLHEP::HepRandom::saveEngineStatus(fileName.c_str());
}

void G4RunManager::rndmSaveThisRun() {
  // The copy needs the run-start file, so saving must be on and a run must exist.
  if (!storeRandomNumberStatus || currentRun == nullptr) {
    G4cerr << "Warning from G4RunManager::rndmSaveThisRun():"
           << " Random number status was not stored prior to this run." << G4endl
           << "/random/setSavingFlag command must be issued. "
           << "Command ignored." << G4endl;
    return;
  }
  // For example, run 3 copies "currentRun.rndm" to "run3.rndm" in the status directory, replacing
  // any older copy.
  const std::filesystem::path fileIn = std::string(randomNumberStatusDir + "currentRun.rndm");
  const std::filesystem::path fileOut =
      std::string(randomNumberStatusDir + "run" + std::to_string(currentRun->GetRunID()) + ".rndm");
  std::error_code error;
  std::filesystem::copy_file(fileIn, fileOut, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    G4cerr << "G4RunManager::rndmSaveThisRun(): " << fileIn << " cannot be copied to " << fileOut
           << ": " << error.message() << G4endl;
  } else if (verboseLevel > 0) {
    G4cout << fileIn << " is copied to " << fileOut << G4endl;
  }
}

void G4RunManager::rndmSaveThisEvent() {
  if (!storeRandomNumberStatus || currentEvent == nullptr) {
    G4cerr << "Warning from G4RunManager::rndmSaveThisEvent():"
           << " there is no currentEvent available or the random number status was not stored."
           << G4endl << "Command ignored." << G4endl;
    return;
  }
  const std::filesystem::path fileIn = std::string(randomNumberStatusDir + "currentEvent.rndm");
  // The name matches what GenerateEvent reads when replaying events, so an event saved here can be
  // replayed.
  const std::filesystem::path fileOut =
      std::string(randomNumberStatusDir + "run" + std::to_string(currentRun->GetRunID()) + "evt" +
                  std::to_string(currentEvent->GetEventID()) + ".rndm");
  std::error_code error;
  std::filesystem::copy_file(fileIn, fileOut, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    G4cerr << "G4RunManager::rndmSaveThisEvent(): " << fileIn << " cannot be copied to " << fileOut
           << ": " << error.message() << G4endl;
  } else if (verboseLevel > 0) {
    G4cout << fileIn << " is copied to " << fileOut << G4endl;
  }
}

void G4RunManager::RestoreRandomNumberStatus(const G4String& fileN) {
  // A bare name is looked up in the status directory, so "run0evt7.rndm" with "rnd/" becomes
  // "rnd/run0evt7.rndm". A name with a slash is used as given.
  const G4String fileName =
      fileN.find('/') == std::string::npos ? G4String(randomNumberStatusDir + fileN) : fileN;
  // The engine reads the file until it has its state: only a regular file of the size of an
  // engine status (a few kB) is handed to it, never a device such as /dev/zero.
  constexpr std::uintmax_t kMaxStatusFileSize = 1 << 20;
  std::error_code error;
  const bool usable = std::filesystem::is_regular_file(fileName.c_str(), error) &&
                      std::filesystem::file_size(fileName.c_str(), error) <= kMaxStatusFileSize &&
                      !error && std::ifstream(fileName).good();
  // A rejected file only gives warning Run0073; the run goes on with the current engine state.
  if (!usable) {
    G4ExceptionDescription message;
    message << "The random-number status file \"" << fileName
            << "\" cannot be read (not a regular file of at most " << kMaxStatusFileSize
            << " bytes); the engine keeps its state.";
    G4Exception("G4RunManager::RestoreRandomNumberStatus()", "Run0073", JustWarning, message);
    return;
  }
  CLHEP::HepRandom::restoreEngineStatus(fileName.c_str());
  if (verboseLevel > 0) {
    G4cout << "RandomNumberEngineStatus restored from file: " << fileName << G4endl;
    CLHEP::HepRandom::showEngineStatus();
  }
}
