// G4RunManager: the main loop. It takes the detector construction, physics list and actions;
// Initialize builds geometry and physics (PreInit -> Init -> Idle); BeamOn updates the cuts,
// closes the geometry (GeomClosed) and, per event, has the generator make primaries and the event
// manager track them (EventProc), then returns to Idle. It writes the random-engine status files
// (currentRun.rndm, currentEvent.rndm in the store directory) when asked.
#ifndef G4RunManager_hh
#define G4RunManager_hh

#include <list>
#include <vector>

#include "G4RunManagerKernel.hh"
#include "globals.hh"

class G4Event;
class G4EventManager;
class G4PrimaryTransformer;
class G4Region;
class G4Run;
class G4RunMessenger;
class G4Timer;
class G4UserEventAction;
class G4UserRunAction;
class G4UserStackingAction;
class G4UserSteppingAction;
class G4UserTrackingAction;
class G4VPhysicalVolume;
class G4VUserActionInitialization;
class G4VUserDetectorConstruction;
class G4VUserPhysicsList;
class G4VUserPrimaryGeneratorAction;
class G4DCtable;

class G4RunManager {
 public:
  enum RMType { sequentialRM, masterRM, workerRM };

  static G4RunManager* GetRunManager();
  G4RunManager();
  virtual ~G4RunManager();
  G4RunManager(const G4RunManager&) = delete;
  G4RunManager& operator=(const G4RunManager&) = delete;

  // Processes n_event events; after each of the first n_select events the macro is executed.
  // Refused (a line on G4cerr) unless the state is Idle after an Initialize.
  virtual void BeamOn(G4int n_event, const char* macroFile = nullptr, G4int n_select = -1);
  // Builds geometry and physics; refused unless the state is PreInit or Idle.
  virtual void Initialize();
  virtual void DefineWorldVolume(G4VPhysicalVolume* worldVol, G4bool topologyIsChanged = true);
  virtual void AbortRun(G4bool softAbort = false);
  virtual void AbortEvent();

  virtual void InitializeGeometry();
  virtual void InitializePhysics();
  virtual G4bool ConfirmBeamOnCondition();
  virtual void RunInitialization();
  virtual void DoEventLoop(G4int n_event, const char* macroFile = nullptr, G4int n_select = -1);
  virtual void RunTermination();
  virtual void InitializeEventLoop(G4int n_event, const char* macroFile = nullptr,
                                   G4int n_select = -1);
  virtual void ProcessOneEvent(G4int i_event);
  virtual void TerminateOneEvent();
  virtual void TerminateEventLoop();
  virtual G4Event* GenerateEvent(G4int i_event);
  virtual void AnalyzeEvent(G4Event* anEvent);

  virtual void SetNumberOfThreads(G4int) {}
  virtual G4int GetNumberOfThreads() const { return 1; }

  void DumpRegion(const G4String& rname) const { kernel->DumpRegion(rname); }
  void DumpRegion(G4Region* region = nullptr) const { kernel->DumpRegion(region); }

  // The geometry is closed again before the next run.
  virtual void GeometryHasBeenModified(G4bool prop = true);
  virtual void ReinitializeGeometry(G4bool destroyFirst = false, G4bool prop = true);
  void PhysicsHasBeenModified() { kernel->PhysicsHasBeenModified(); }
  virtual void CutOffHasBeenModified() {}

  // Restores the engine from the file (in the store directory unless the name has a '/');
  // fatal-free: an unreadable file is reported and the engine is left as it was.
  virtual void RestoreRandomNumberStatus(const G4String& fileN);
  // Restores, before each event, the status saved for it (runNevtM.rndm) when it exists.
  virtual void RestoreRndmEachEvent(G4bool flag) { readStatusFromFile = flag; }

  virtual void SetUserInitialization(G4VUserDetectorConstruction* userInit);
  virtual void SetUserInitialization(G4VUserPhysicsList* userInit);
  virtual void SetUserInitialization(G4VUserActionInitialization* userInit);
  virtual void SetUserAction(G4UserRunAction* userAction);
  virtual void SetUserAction(G4VUserPrimaryGeneratorAction* userAction);
  virtual void SetUserAction(G4UserEventAction* userAction);
  virtual void SetUserAction(G4UserStackingAction* userAction);
  virtual void SetUserAction(G4UserTrackingAction* userAction);
  virtual void SetUserAction(G4UserSteppingAction* userAction);

  const G4VUserDetectorConstruction* GetUserDetectorConstruction() const { return userDetector; }
  const G4VUserPhysicsList* GetUserPhysicsList() const { return physicsList; }
  const G4VUserActionInitialization* GetUserActionInitialization() const {
    return userActionInitialization;
  }
  G4VUserActionInitialization* GetNonConstUserActionInitialization() const {
    return userActionInitialization;
  }
  const G4UserRunAction* GetUserRunAction() const { return userRunAction; }
  const G4VUserPrimaryGeneratorAction* GetUserPrimaryGeneratorAction() const {
    return userPrimaryGeneratorAction;
  }
  const G4UserEventAction* GetUserEventAction() const { return userEventAction; }
  const G4UserStackingAction* GetUserStackingAction() const { return userStackingAction; }
  const G4UserTrackingAction* GetUserTrackingAction() const { return userTrackingAction; }
  const G4UserSteppingAction* GetUserSteppingAction() const { return userSteppingAction; }

  void SetNumberOfAdditionalWaitingStacks(G4int iAdd);
  const G4String& GetVersionString() const { return versionString; }
  void SetPrimaryTransformer(G4PrimaryTransformer* pt);

  // 1: the status at the start of each run in the run; 2: also at each event's start.
  void StoreRandomNumberStatusToG4Event(G4int vl);
  G4int GetFlagRandomNumberStatusToG4Event() const { return storeRandomNumberStatusToG4Event; }
  // Writes currentRun.rndm and currentEvent.rndm in the store directory at each start.
  void SetRandomNumberStore(G4bool flag) { storeRandomNumberStatus = flag; }
  G4bool GetRandomNumberStore() const { return storeRandomNumberStatus; }
  // Creates the directory (with its parents); a directory that cannot be made is reported.
  void SetRandomNumberStoreDir(const G4String& dir);
  const G4String& GetRandomNumberStoreDir() const { return randomNumberStatusDir; }
  const G4String& GetRandomNumberStatusForThisRun() const { return randomNumberStatusForThisRun; }
  const G4String& GetRandomNumberStatusForThisEvent() const;
  void SetRandomNumberStorePerEvent(G4bool flag) { rngStatusEventsFlag = flag; }
  G4bool GetRandomNumberStorePerEvent() const { return rngStatusEventsFlag; }
  // Copies currentRun.rndm to runN.rndm (N the last run's ID).
  virtual void rndmSaveThisRun();
  // Copies currentEvent.rndm to runNevtM.rndm for the event in progress.
  virtual void rndmSaveThisEvent();

  void SetVerboseLevel(G4int vl);
  G4int GetVerboseLevel() const { return verboseLevel; }
  G4int GetPrintProgress() { return printModulo; }
  void SetPrintProgress(G4int i) { printModulo = i; }
  void SetGeometryToBeOptimized(G4bool vl);
  G4bool GetGeometryToBeOptimized() { return geometryToBeOptimized; }
  void SetNumberOfEventsToBeStored(G4int val) { n_perviousEventsToBeStored = val; }

  const G4Run* GetCurrentRun() const { return currentRun; }
  G4Run* GetNonConstCurrentRun() const { return currentRun; }
  const G4Event* GetCurrentEvent() const { return currentEvent; }
  // The i-th previous event (1 = the last), when events are being stored.
  const G4Event* GetPreviousEvent(G4int i) const;
  void SetRunIDCounter(G4int i) { runIDCounter = i; }
  G4int GetNumberOfParallelWorld() const { return 0; }
  void SetNumberOfEventsToBeProcessed(G4int val) { numberOfEventToBeProcessed = val; }
  G4int GetNumberOfEventsToBeProcessed() const { return numberOfEventToBeProcessed; }
  G4int GetNumberOfSelectEvents() const { return n_select_msg; }
  const G4String& GetSelectMacro() const { return selectMacro; }
  void SetDCtable(G4DCtable* DCtbl) { DCtable = DCtbl; }
  RMType GetRunManagerType() const { return runManagerType; }

 protected:
  void CleanUpPreviousEvents();
  void CleanUpUnnecessaryEvents(G4int keepNEvents);
  void StackPreviousEvent(G4Event* anEvent);
  // Writes the engine status to <store dir><fnpref>.rndm.
  virtual void StoreRNGStatus(const G4String& filenamePrefix);

  G4RunManagerKernel* kernel;
  G4EventManager* eventManager;
  G4VUserDetectorConstruction* userDetector = nullptr;
  G4VUserPhysicsList* physicsList = nullptr;
  G4VUserActionInitialization* userActionInitialization = nullptr;
  G4UserRunAction* userRunAction = nullptr;
  G4VUserPrimaryGeneratorAction* userPrimaryGeneratorAction = nullptr;
  G4UserEventAction* userEventAction = nullptr;
  G4UserStackingAction* userStackingAction = nullptr;
  G4UserTrackingAction* userTrackingAction = nullptr;
  G4UserSteppingAction* userSteppingAction = nullptr;

  G4bool geometryInitialized = false;
  G4bool physicsInitialized = false;
  G4bool runAborted = false;
  G4bool initializedAtLeastOnce = false;
  G4bool geometryToBeOptimized = true;
  G4int runIDCounter = 0;
  G4int verboseLevel = 0;
  G4int printModulo = -1;
  G4Timer* timer;
  G4DCtable* DCtable = nullptr;
  G4Run* currentRun = nullptr;
  G4Event* currentEvent = nullptr;
  std::list<G4Event*>* previousEvents;
  G4int n_perviousEventsToBeStored = 0;
  G4int numberOfEventToBeProcessed = 0;
  G4bool storeRandomNumberStatus = false;
  G4int storeRandomNumberStatusToG4Event = 0;
  G4String randomNumberStatusDir = "./";
  G4String randomNumberStatusForThisRun = "";
  G4String randomNumberStatusForThisEvent = "";
  G4bool rngStatusEventsFlag = false;
  G4bool readStatusFromFile = false;
  G4int numberOfEventProcessed = 0;
  G4String selectMacro = "";
  G4int n_select_msg = -1;
  G4String msgText = "";
  G4bool fakeRun = false;
  G4String versionString = "";
  RMType runManagerType = sequentialRM;
  std::list<G4Event*> eventsToBeDeleted;

 private:
  G4RunMessenger* runMessenger;
};

#endif
