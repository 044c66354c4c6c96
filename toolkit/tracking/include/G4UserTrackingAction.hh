// G4UserTrackingAction: the user's hooks before and after each track is tracked; the
// pre-tracking hook may install a trajectory of the user's own through fpTrackingManager.
#ifndef G4UserTrackingAction_hh
#define G4UserTrackingAction_hh

class G4Track;
class G4TrackingManager;

class G4UserTrackingAction {
 public:
  G4UserTrackingAction() = default;
  virtual ~G4UserTrackingAction() = default;
  G4UserTrackingAction(const G4UserTrackingAction&) = delete;
  G4UserTrackingAction& operator=(const G4UserTrackingAction&) = delete;

  virtual void SetTrackingManagerPointer(G4TrackingManager* pValue) { fpTrackingManager = pValue; }
  virtual void PreUserTrackingAction(const G4Track*) {}
  virtual void PostUserTrackingAction(const G4Track*) {}

 protected:
  G4TrackingManager* fpTrackingManager = nullptr;
};

#endif
