/*
 * Runs one event at a time through a single manager that owns the stack manager, tracking manager,
 * primary transformer and messenger. Primaries, or a supplied track vector, are turned into
 * stacked tracks. The loop then pops each track, tracks it, and routes it and its secondaries
 * according to the status it ends with. DoProcessing requires the geometry-closed state and
 * switches to event processing for the loop and back afterwards. It brackets the loop with
 * sensitive-detector and user event-action begin and end calls. Abort, keep and the
 * user-information accessors act on currentEvent, which is non-null only while DoProcessing runs.
 */
#include "G4EventManager.hh"

#include "G4EvManMessenger.hh"
#include "G4Event.hh"
#include "G4Exception.hh"
#include "G4Navigator.hh"
#include "G4PrimaryParticle.hh"
#include "G4PrimaryTransformer.hh"
#include "G4SDManager.hh"
#include "G4StackManager.hh"
#include "G4StateManager.hh"
#include "G4Track.hh"
#include "G4TrackingManager.hh"
#include "G4TrajectoryContainer.hh"
#include "G4TransportationManager.hh"
#include "G4UserEventAction.hh"
#include "G4UserStackingAction.hh"
#include "G4UserSteppingAction.hh"
#include "G4UserTrackingAction.hh"
#include "G4VTrajectory.hh"
#include "G4VUserEventInformation.hh"
#include "G4ios.hh"

namespace {

// The pointer is a function-local static, so it is null until a constructor stores itself there.
G4EventManager*& Instance() {
  static G4EventManager* instance = nullptr;
  return instance;
}

}  // namespace

G4EventManager* G4EventManager::GetEventManager() {
  return Instance();
}

G4EventManager::G4EventManager()
    : trackContainer(new G4StackManager),
      trackManager(new G4TrackingManager),
      transformer(new G4PrimaryTransformer),
      theMessenger(new G4EvManMessenger(this)) {
  // The owned members in the initialiser list are built before this check, so a second
  // construction creates them before the fatal exception is raised.
  if (Instance() != nullptr) {
    G4Exception("G4EventManager::G4EventManager()", "Event0001", FatalException,
                "There is already an event manager: only one may exist.");
  }
  Instance() = this;
}

G4EventManager::~G4EventManager() {
  delete theMessenger;
  delete trackContainer;
  delete transformer;
  delete trackManager;
  delete userEventAction;
  // Clearing the pointer lets a later manager be constructed without tripping the single-instance
  // check.
  Instance() = nullptr;
}

void G4EventManager::SetUserAction(G4UserEventAction* userAction) {
  userEventAction = userAction;
  if (userAction != nullptr) userAction->SetEventManager(this);
}

void G4EventManager::SetUserAction(G4UserStackingAction* userAction) {
  userStackingAction = userAction;
  trackContainer->SetUserStackingAction(userAction);
}

void G4EventManager::SetUserAction(G4UserTrackingAction* userAction) {
  userTrackingAction = userAction;
  trackManager->SetUserAction(userAction);
}

void G4EventManager::SetUserAction(G4UserSteppingAction* userAction) {
  userSteppingAction = userAction;
  // The tracking and stepping actions are handed to the tracking manager. The stacking action goes
  // to the stack manager.
  trackManager->SetUserAction(userAction);
}

void G4EventManager::SetVerboseLevel(G4int value) {
  verboseLevel = value;
  // The level reaches the stack manager and the transformer but not the tracking manager.
  trackContainer->SetVerboseLevel(value);
  transformer->SetVerboseLevel(value);
}

void G4EventManager::SetPrimaryTransformer(G4PrimaryTransformer* tf) {
  // The manager takes ownership: the previous transformer is deleted, and the new one will be
  // deleted by the destructor.
  delete transformer;
  transformer = tf;
}

void G4EventManager::SetNumberOfAdditionalWaitingStacks(G4int iAdd) {
  trackContainer->SetNumberOfAdditionalWaitingStacks(iAdd);
}

void G4EventManager::ProcessOneEvent(G4Event* anEvent) {
  // Track IDs restart every event, so the first stacked track gets ID 1.
  trackIDCounter = 0;
  DoProcessing(anEvent);
}

void G4EventManager::ProcessOneEvent(G4TrackVector* trackVector, G4Event* anEvent) {
  trackIDCounter = 0;
  // Without a caller-supplied event, a temporary one is built only to carry this call's hits and
  // trajectories, and is deleted afterwards.
  const G4bool ownEvent = anEvent == nullptr;
  if (ownEvent) anEvent = new G4Event;
  DoProcessing(anEvent, trackVector);
  if (ownEvent) delete anEvent;
}

void G4EventManager::DoProcessing(G4Event* anEvent, G4TrackVector* trackVector) {
  // The flag is reset here so that an abort from an earlier event cannot suppress this one's
  // primaries.
  abortRequested = false;
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (stateManager->GetCurrentState() != G4State_GeomClosed) {
    G4Exception("G4EventManager::ProcessOneEvent()", "Event0002", JustWarning,
                "IllegalApplicationState -- Geometry is not closed : cannot process an event.");
    // An event refused here leaves currentEvent and the application state untouched.
    return;
  }
  currentEvent = anEvent;
  stateManager->SetNewState(G4State_EventProc);

  // A fresh start for the navigator in every event.
  G4Navigator* navigator =
      G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking();
  // The tracking navigator is relocated at the origin so that no cached location from the previous
  // event is reused.
  navigator->LocateGlobalPointAndSetup(G4ThreeVector(), nullptr, false);

  if (verboseLevel > 0) {
    G4cout << "=====================================" << G4endl
           << "  G4EventManager::ProcessOneEvent()  " << G4endl
           << "=====================================" << G4endl;
  }
  trajectoryContainer = nullptr;
  trackContainer->PrepareNewEvent(currentEvent);
  sdManager = G4SDManager::GetSDMpointerIfExist();
  if (sdManager != nullptr) currentEvent->SetHCofThisEvent(sdManager->PrepareNewEvent());
  if (userEventAction != nullptr) userEventAction->BeginOfEventAction(currentEvent);

  // BeginOfEventAction may call AbortCurrentEvent, and in that case no primaries are stacked.
  if (!abortRequested) {
    if (trackVector != nullptr) {
      StackTracks(trackVector, false);
    } else {
      if (verboseLevel > 1) {
        G4cout << currentEvent->GetNumberOfPrimaryVertex() << " vertices passed from G4Event."
               << G4endl;
      }
      // The transformer numbers primaries itself from trackIDCounter, and StackTracks with true
      // only advances the counter. Three primaries get IDs 1, 2 and 3 and leave the counter at 3,
      // so later IDs continue after them.
      StackTracks(transformer->GimmePrimaries(currentEvent, trackIDCounter), true);
    }
  }
  if (verboseLevel > 0) {
    G4cout << trackContainer->GetNTotalTrack() << " primaries are passed from G4EventTransformer."
           << G4endl << "!!!!!!! Now start processing an event !!!!!!!" << G4endl;
  }

  const G4bool storeTrajectories = trackManager->GetStoreTrajectory() > 0;
  G4VTrajectory* previousTrajectory = nullptr;
  // PopNextTrack hands back, through previousTrajectory, the trajectory a resumed track had when
  // it was suspended. A null track ends the loop, which also happens once an abort has cleared the
  // stack.
  while (G4Track* track = trackContainer->PopNextTrack(&previousTrajectory)) {
    // The tracking flag lets AbortCurrentEvent tell the tracking manager to stop the track in
    // progress.
    tracking = true;
    trackManager->ProcessOneTrack(track);
    const G4TrackStatus status = track->GetTrackStatus();
    tracking = false;

    G4VTrajectory* trajectory = nullptr;
    if (storeTrajectories) {
      trajectory = trackManager->GimmeTrajectory();
      if (previousTrajectory != nullptr) {
        // A resumed track continues the trajectory it had when it was suspended.
        previousTrajectory->MergeTrajectory(trajectory);
        delete trajectory;
        trajectory = previousTrajectory;
      }
      // A suspended or stopped-but-alive track carries its trajectory back onto the stack instead
      // of filing it. The container is created only when the first finished trajectory arrives.
      if (trajectory != nullptr && status != fStopButAlive && status != fSuspend) {
        if (trajectoryContainer == nullptr) {
          trajectoryContainer = new G4TrajectoryContainer;
          currentEvent->SetTrajectoryContainer(trajectoryContainer);
        }
        trajectoryContainer->insert(trajectory);
      }
    }

    G4TrackVector* secondaries = trackManager->GimmeSecondaries();
    switch (status) {
      case fStopButAlive:
      case fSuspend:
        trackContainer->PushOneTrack(track, trajectory);
        StackTracks(secondaries);
        break;
      case fPostponeToNextEvent:
        // A postponed track is pushed without a trajectory, so any trajectory it made here is not
        // carried with it.
        trackContainer->PushOneTrack(track);
        StackTracks(secondaries);
        break;
      case fStopAndKill:
        StackTracks(secondaries);
        delete track;
        break;
      case fAlive:
        // fAlive should not come back from tracking. It is reported and then handled like
        // fKillTrackAndSecondaries.
        G4cout << "Illegal TrackStatus returned from G4TrackingManager!" << G4endl;
        [[fallthrough]];
      case fKillTrackAndSecondaries:
        for (G4Track* secondary : *secondaries) delete secondary;
        secondaries->clear();
        delete track;
        break;
    }
  }

  // The stack is cleared again to drop anything pushed after the abort request, such as
  // secondaries of the aborted track.
  if (abortRequested) {
    trackContainer->clear();
    currentEvent->SetEventAborted();
  }
  if (verboseLevel > 0) {
    G4cout << "NULL returned from G4StackManager." << G4endl
           << "Terminate current event processing." << G4endl;
  }
  if (sdManager != nullptr) sdManager->TerminateCurrentEvent(currentEvent->GetHCofThisEvent());
  if (userEventAction != nullptr) userEventAction->EndOfEventAction(currentEvent);
  stateManager->SetNewState(G4State_GeomClosed);
  // Nulling currentEvent makes keep and the user-information calls do nothing between events.
  currentEvent = nullptr;
  abortRequested = false;
}

void G4EventManager::StackTracks(G4TrackVector* trackVector, G4bool IDhasAlreadySet) {
  // A null vector is ignored. Each track in the vector advances the counter by one, and is
  // numbered with it when IDhasAlreadySet is false, so the IDs are sequential.
  if (trackVector == nullptr) return;
  for (G4Track* newTrack : *trackVector) {
    ++trackIDCounter;
    if (!IDhasAlreadySet) {
      newTrack->SetTrackID(trackIDCounter);
      if (auto* primary = newTrack->GetDynamicParticle()->GetPrimaryParticle()) {
        primary->SetTrackID(trackIDCounter);
      }
    }
    // The track's starting volume is recorded as its origin before it is stacked.
    newTrack->SetOriginTouchableHandle(newTrack->GetTouchableHandle());
    if (verboseLevel > 1) {
      G4cout << "A new track " << newTrack << " (trackID " << newTrack->GetTrackID()
             << ", parentID " << newTrack->GetParentID() << ") is passed to G4StackManager."
             << G4endl;
    }
    trackContainer->PushOneTrack(newTrack);
  }
  // The tracks now belong to the stack. The vector is emptied but not deleted, so the caller can
  // reuse it.
  trackVector->clear();
}

void G4EventManager::SetUserInformation(G4VUserEventInformation* anInfo) {
  if (currentEvent != nullptr) currentEvent->SetUserInformation(anInfo);
}

G4VUserEventInformation* G4EventManager::GetUserInformation() {
  return currentEvent != nullptr ? currentEvent->GetUserInformation() : nullptr;
}

// Clearing the stack makes the event loop's next PopNextTrack return null.
void G4EventManager::AbortCurrentEvent() {
  abortRequested = true;
  trackContainer->clear();
  if (tracking) trackManager->EventAborted();
}

void G4EventManager::KeepTheCurrentEvent() {
  if (currentEvent != nullptr) currentEvent->KeepTheEvent();
}
