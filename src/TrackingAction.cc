/*
 * Gives each track a Trajectory, but only while the tracking manager is storing trajectories.
 */
#include "TrackingAction.hh"

#include "G4TrackingManager.hh"
#include "Trajectory.hh"

void TrackingAction::PreUserTrackingAction(const G4Track* track) {
  if (fpTrackingManager->GetStoreTrajectory() > 0) {
    fpTrackingManager->SetTrajectory(new Trajectory(track));
  }
}
