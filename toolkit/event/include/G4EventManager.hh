// G4EventManager: processes one event: the detector manager opens the hit collections, the
// user's event action begins, the primaries become tracks and are stacked, and tracks are
// popped and tracked until the stacks are empty (their secondaries stacked in turn, each with
// the next track ID); then the detectors close their collections and the event action ends.
// Trajectories are collected in the event when stored.
#ifndef G4EventManager_hh
#define G4EventManager_hh

#include "G4TrackVector.hh"
#include "globals.hh"

class G4Event;
class G4EvManMessenger;
class G4PrimaryTransformer;
class G4SDManager;
class G4StackManager;
class G4TrackingManager;
class G4TrajectoryContainer;
class G4UserEventAction;
class G4UserStackingAction;
class G4UserSteppingAction;
class G4UserTrackingAction;
class G4VUserEventInformation;

class G4EventManager {
 public:
  static G4EventManager* GetEventManager();
  G4EventManager();
  ~G4EventManager();
  G4EventManager(const G4EventManager&) = delete;
  G4EventManager& operator=(const G4EventManager&) = delete;

  // The geometry must be closed (state GeomClosed); the state is EventProc meanwhile.
  void ProcessOneEvent(G4Event* anEvent);
  void ProcessOneEvent(G4TrackVector* trackVector, G4Event* anEvent = nullptr);

  void SetUserInformation(G4VUserEventInformation* anInfo);
  G4VUserEventInformation* GetUserInformation();
  const G4Event* GetConstCurrentEvent() { return currentEvent; }
  G4Event* GetNonconstCurrentEvent() { return currentEvent; }
  // Ends the event after the current step: the tracks left are dropped.
  void AbortCurrentEvent();

  void SetUserAction(G4UserEventAction* userAction);
  void SetUserAction(G4UserStackingAction* userAction);
  void SetUserAction(G4UserTrackingAction* userAction);
  void SetUserAction(G4UserSteppingAction* userAction);
  G4UserEventAction* GetUserEventAction() { return userEventAction; }
  G4UserStackingAction* GetUserStackingAction() { return userStackingAction; }
  G4UserTrackingAction* GetUserTrackingAction() { return userTrackingAction; }
  G4UserSteppingAction* GetUserSteppingAction() { return userSteppingAction; }

  void SetNumberOfAdditionalWaitingStacks(G4int iAdd);
  void KeepTheCurrentEvent();
  G4StackManager* GetStackManager() const { return trackContainer; }
  G4TrackingManager* GetTrackingManager() const { return trackManager; }
  G4int GetVerboseLevel() { return verboseLevel; }
  void SetVerboseLevel(G4int value);
  void SetPrimaryTransformer(G4PrimaryTransformer* tf);
  void StoreRandomNumberStatusToG4Event(G4int vl) { storetRandomNumberStatusToG4Event = vl; }

 private:
  void DoProcessing(G4Event* anEvent, G4TrackVector* trackVector = nullptr);
  void StackTracks(G4TrackVector* trackVector, G4bool IDhasAlreadySet = false);

  G4Event* currentEvent = nullptr;
  G4StackManager* trackContainer;
  G4TrackingManager* trackManager;
  G4TrajectoryContainer* trajectoryContainer = nullptr;
  G4int trackIDCounter = 0;
  G4int verboseLevel = 0;
  G4SDManager* sdManager = nullptr;
  G4PrimaryTransformer* transformer;
  G4bool tracking = false;
  G4bool abortRequested = false;
  G4EvManMessenger* theMessenger;
  G4UserEventAction* userEventAction = nullptr;
  G4UserStackingAction* userStackingAction = nullptr;
  G4UserTrackingAction* userTrackingAction = nullptr;
  G4UserSteppingAction* userSteppingAction = nullptr;
  G4int storetRandomNumberStatusToG4Event = 0;
};

#endif
