// G4TrackingManager: tracks one particle from its start to its end, step by step through the
// stepping manager, between the user's pre- and post-tracking hooks. It records the track's
// trajectory when /tracking/storeTrajectory asks for it and leaves the secondaries of the
// track in its secondary list for the event manager.
#ifndef G4TrackingManager_hh
#define G4TrackingManager_hh

#include "G4TrackVector.hh"
#include "globals.hh"

class G4SteppingManager;
class G4Track;
class G4TrackingMessenger;
class G4UserSteppingAction;
class G4UserTrackingAction;
class G4VTrajectory;
class G4VUserTrackInformation;

class G4TrackingManager {
 public:
  G4TrackingManager();
  ~G4TrackingManager();
  G4TrackingManager(const G4TrackingManager&) = delete;
  G4TrackingManager& operator=(const G4TrackingManager&) = delete;

  G4Track* GetTrack() const { return fpTrack; }
  // 0: no trajectories; 1 to 4: a G4Trajectory per track (the smooth and rich variants of
  // Geant4 are recorded as plain trajectories).
  G4int GetStoreTrajectory() const { return StoreTrajectory; }
  void SetStoreTrajectory(G4int value) { StoreTrajectory = value; }
  G4SteppingManager* GetSteppingManager() const { return fpSteppingManager; }
  G4UserTrackingAction* GetUserTrackingAction() const { return fpUserTrackingAction; }
  // The trajectory of the last track; the caller takes it.
  G4VTrajectory* GimmeTrajectory() const { return fpTrajectory; }
  // Lets the pre-tracking hook install its own trajectory.
  void SetTrajectory(G4VTrajectory* aTrajectory);
  G4TrackVector* GimmeSecondaries() const;

  void SetUserAction(G4UserTrackingAction* apAction);
  void SetUserAction(G4UserSteppingAction* apAction);
  void SetVerboseLevel(G4int vLevel);
  G4int GetVerboseLevel() const { return verboseLevel; }

  void ProcessOneTrack(G4Track* apValueG4Track);
  // Ends the current track and its secondaries after the step in progress.
  void EventAborted();
  void SetUserTrackInformation(G4VUserTrackInformation* aValue);

 private:
  void TrackBanner();

  G4Track* fpTrack = nullptr;
  G4SteppingManager* fpSteppingManager;
  G4UserTrackingAction* fpUserTrackingAction = nullptr;
  G4VTrajectory* fpTrajectory = nullptr;
  G4TrackingMessenger* messenger;
  G4int StoreTrajectory = 0;
  G4int verboseLevel = 0;
  G4bool EventIsAborted = false;
};

#endif
