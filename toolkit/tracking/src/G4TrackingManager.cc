/*
 * Drives one track from start to end. It deletes the secondaries left from the previous track,
 * kills a track with non-finite values, and sets up the first step. Then it runs the user's
 * pre-tracking hook and, if trajectories are stored, creates one. It steps until the track is
 * neither alive nor stopped-but-alive, appending each step to the trajectory. The new secondaries
 * remain in the stepping manager's vector, reachable through GimmeSecondaries until the next call
 * clears them.
 */
#include "G4TrackingManager.hh"

#include <cmath>

#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4SteppingManager.hh"
#include "G4Track.hh"
#include "G4TrackingMessenger.hh"
#include "G4Trajectory.hh"
#include "G4UserSteppingAction.hh"
#include "G4UserTrackingAction.hh"
#include "G4VSteppingVerbose.hh"
#include "G4VUserTrackInformation.hh"
#include "G4ios.hh"

namespace {
G4bool IsFinite(const G4ThreeVector& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// A track whose position, direction or energy is not a finite number cannot be transported: the
// navigator and the processes would compute nothing but NaN, and the stepping loop might never
// end. Such a track is killed with a warning, wherever the value came from.
G4bool KillIfNotFinite(G4Track& track) {
  // Checks all three coordinates of both vectors and the energy. The JustWarning severity lets the
  // run go on with the track killed.
  if (IsFinite(track.GetPosition()) && IsFinite(track.GetMomentumDirection()) &&
      std::isfinite(track.GetKineticEnergy())) {
    return false;
  }
  G4ExceptionDescription ed;
  ed << "Track " << track.GetTrackID() << " (" << track.GetDefinition()->GetParticleName()
     << ") has position " << track.GetPosition() << ", direction " << track.GetMomentumDirection()
     << " and kinetic energy " << track.GetKineticEnergy() << " MeV; it is killed.";
  G4Exception("G4TrackingManager::ProcessOneTrack()", "Track0010", JustWarning, ed);
  track.SetTrackStatus(fStopAndKill);
  return true;
}
}  // namespace

// The manager owns the stepping manager, the messenger and the user tracking action, and deletes
// all three.
G4TrackingManager::G4TrackingManager()
    : fpSteppingManager(new G4SteppingManager), messenger(new G4TrackingMessenger(this)) {}

G4TrackingManager::~G4TrackingManager() {
  delete messenger;
  delete fpSteppingManager;
  delete fpUserTrackingAction;
}

// The vector belongs to the stepping manager, so ProcessOneTrack's clearing also empties what
// callers read here.
G4TrackVector* G4TrackingManager::GimmeSecondaries() const {
  return fpSteppingManager->GetfSecondary();
}

void G4TrackingManager::SetTrajectory(G4VTrajectory* aTrajectory) {
  // The previous trajectory is deleted unless it is the same object that is being set again.
  if (fpTrajectory != nullptr && fpTrajectory != aTrajectory) delete fpTrajectory;
  fpTrajectory = aTrajectory;
}

void G4TrackingManager::SetUserAction(G4UserTrackingAction* apAction) {
  fpUserTrackingAction = apAction;
  if (apAction != nullptr) apAction->SetTrackingManagerPointer(this);
}

void G4TrackingManager::SetUserAction(G4UserSteppingAction* apAction) {
  // The stepping manager takes the action, and the action gets the stepping manager for its
  // process lists.
  fpSteppingManager->SetUserAction(apAction);
  if (apAction != nullptr) apAction->SetSteppingManagerPointer(fpSteppingManager);
}

void G4TrackingManager::SetVerboseLevel(G4int vLevel) {
  // The level is pushed to the stepping manager and to the static verbose level, so all three
  // agree.
  verboseLevel = vLevel;
  fpSteppingManager->SetVerboseLevel(vLevel);
  G4VSteppingVerbose::SetVerboseLevel(vLevel);
}

void G4TrackingManager::SetUserTrackInformation(G4VUserTrackInformation* aValue) {
  if (fpTrack != nullptr) fpTrack->SetUserInformation(aValue);
}

void G4TrackingManager::EventAborted() {
  // Besides killing the current track now, the flag makes the loop kill it again after the step in
  // progress.
  if (fpTrack != nullptr) fpTrack->SetTrackStatus(fKillTrackAndSecondaries);
  EventIsAborted = true;
}

void G4TrackingManager::ProcessOneTrack(G4Track* apValueG4Track) {
  fpTrack = apValueG4Track;
  EventIsAborted = false;
  G4TrackVector* secondaries = GimmeSecondaries();
  // The previous track's secondaries are deleted here, so a caller must take them before the next
  // call.
  for (G4Track* secondary : *secondaries) delete secondary;
  secondaries->clear();
  // A non-finite track gets no trajectory, no initial step and no user hooks.
  if (KillIfNotFinite(*fpTrack)) {
    fpTrajectory = nullptr;
    return;
  }

  if (verboseLevel > 0 && G4VSteppingVerbose::GetSilent() != 1) TrackBanner();
  fpSteppingManager->SetInitialStep(fpTrack);

  // Clearing fpTrajectory first lets the pre-tracking hook install its own through SetTrajectory
  // without anything being deleted. The default trajectory is made only when storing is on and the
  // hook installed none.
  fpTrajectory = nullptr;
  if (fpUserTrackingAction != nullptr) fpUserTrackingAction->PreUserTrackingAction(fpTrack);
  if (StoreTrajectory > 0 && fpTrajectory == nullptr) fpTrajectory = new G4Trajectory(fpTrack);

  // The process vectors are fetched after SetInitialStep, which set the track that
  // GetProcessNumber reads.
  fpSteppingManager->GetProcessNumber();
  fpTrack->SetStep(fpSteppingManager->GetStep());
  G4ProcessManager* processManager = fpTrack->GetDefinition()->GetProcessManager();
  processManager->StartTracking(fpTrack);

  // A track stopped but alive takes one more step at rest, which always kills it.
  while (fpTrack->GetTrackStatus() == fAlive || fpTrack->GetTrackStatus() == fStopButAlive) {
    fpTrack->IncrementCurrentStepNumber();
    fpSteppingManager->Stepping();
    // The step that produced non-finite values is still appended to the trajectory.
    KillIfNotFinite(*fpTrack);
    if (fpTrajectory != nullptr) fpTrajectory->AppendStep(fpSteppingManager->GetStep());
    if (EventIsAborted) fpTrack->SetTrackStatus(fKillTrackAndSecondaries);
  }

  processManager->EndTracking();
  if (fpUserTrackingAction != nullptr) fpUserTrackingAction->PostUserTrackingAction(fpTrack);
  if (fpTrajectory != nullptr && verboseLevel > 10) fpTrajectory->ShowTrajectory();
  // A trajectory of a track killed with its secondaries is discarded. Any other trajectory stays
  // in fpTrajectory for the caller.
  if (fpTrack->GetTrackStatus() == fKillTrackAndSecondaries && fpTrajectory != nullptr) {
    delete fpTrajectory;
    fpTrajectory = nullptr;
  }
}

void G4TrackingManager::TrackBanner() {
  const char* rule =
      "*********************************************************************************"
      "****************************";
  G4cout << G4endl << rule << G4endl << "* G4Track Information: "
         << "  Particle = " << fpTrack->GetDefinition()->GetParticleName() << ","
         << "   Track ID = " << fpTrack->GetTrackID() << ","
         << "   Parent ID = " << fpTrack->GetParentID() << G4endl << rule << G4endl << G4endl;
}
