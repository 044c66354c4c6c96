// TrackingAction: gives every track a Trajectory (points with time, momentum, step status and
// volume) when trajectories are stored ("/tracking/storeTrajectory 1"), instead of the kernel's
// plain G4Trajectory.

#ifndef TrackingAction_hh
#define TrackingAction_hh

#include "G4UserTrackingAction.hh"

class TrackingAction : public G4UserTrackingAction {
 public:
  TrackingAction() = default;
  ~TrackingAction() override = default;

  void PreUserTrackingAction(const G4Track* track) override;
};

#endif
