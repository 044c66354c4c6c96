/*
 * Extends the generic particle change for transportation. Initialize records the track's
 * touchable, and the along-step update hands an auxiliary-point vector to the step. At the
 * post-step stage it writes only the new touchable, material, cuts couple and sensitive detector
 * before the common bookkeeping.
 */
#include "G4ParticleChangeForTransport.hh"

#include "G4Step.hh"
#include "G4Track.hh"
#include "G4ios.hh"

void G4ParticleChangeForTransport::Initialize(const G4Track& track) {
  G4ParticleChange::Initialize(track);
  // Starts from the current touchable, so the post-step point keeps it when no new one is
  // proposed.
  theTouchableHandle = track.GetTouchableHandle();
  isMomentumChanged = false;
  // Reset on every Initialize, so a vector pointer proposed for an earlier track never reaches a
  // new step.
  fpVectorOfAuxiliaryPointsPointer = nullptr;
}

G4Step* G4ParticleChangeForTransport::UpdateStepForAlongStep(G4Step* step) {
  // Set before the base update. A null pointer replaces any vector left on the step.
  step->SetPointerToVectorOfAuxiliaryPoints(fpVectorOfAuxiliaryPointsPointer);
  return G4ParticleChange::UpdateStepForAlongStep(step);
}

G4Step* G4ParticleChangeForTransport::UpdateStepForPostStep(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetTouchableHandle(theTouchableHandle);
  post->SetMaterial(theMaterialChange);
  post->SetMaterialCutsCouple(theMaterialCutsCoupleChange);
  post->SetSensitiveDetector(theSensitiveDetectorChange);
  // The kinematics were moved along the step already: only the common part remains, not
  // G4ParticleChange's setting of the post-step point.
  return G4VParticleChange::UpdateStepForPostStep(step);  // NOLINT(bugprone-parent-virtual-call)
}

G4Step* G4ParticleChangeForTransport::UpdateStepForAtRest(G4Step* step) {
  // Nothing moves at rest.
  return G4VParticleChange::UpdateStepForAtRest(step);  // NOLINT(bugprone-parent-virtual-call)
}

void G4ParticleChangeForTransport::DumpInfo() const {
  G4ParticleChange::DumpInfo();
  G4cout << "        Touchable (pointer) : " << theTouchableHandle() << G4endl;
}
