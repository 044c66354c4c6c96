/*
 * Moves a track through the geometry one step at a time. AlongStepGetPhysicalInteractionLength
 * picks the step length and end point, in a straight line with the tracking navigator or along a
 * curve from detail::FlyInField for a charged track in a field. AlongStepDoIt applies that end
 * point and the elapsed times, and PostStepDoIt, forced on every step, relocates the track and
 * updates its touchable, material and couple. State is shared through members: the safety sphere
 * reused between steps, the geometry-limited flag, the proposed end point, and the first- and
 * last-step-in-volume flags. StartTracking must run before a track's first step.
 */
#include "G4Transportation.hh"

#include <algorithm>
#include <cfloat>
#include <ostream>

#include "G4Exception.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4MagneticField.hh"
#include "G4Navigator.hh"
#include "G4ParticleDefinition.hh"
#include "G4PropagatorInField.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4TransportationProcessType.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/MagneticFlight.hh"

// The navigator and propagator are fetched from the transportation manager once, at construction.
G4Transportation::G4Transportation(G4int verbosity, const G4String& aName)
    : G4VProcess(aName, fTransportation),
      fLinearNavigator(
          G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking()),
      fFieldPropagator(
          G4TransportationManager::GetTransportationManager()->GetPropagatorInField()) {
  SetProcessSubType(TRANSPORTATION);
  SetVerboseLevel(verbosity);
  enableAtRestDoIt = false;
  // Generic process code reads pParticleChange, so it must point at the member filled here.
  pParticleChange = &fParticleChange;
}

G4Transportation::~G4Transportation() = default;

G4bool G4Transportation::DoesGlobalFieldExist() {
  // Before any touchable is known, a null volume is passed; a field manager that reports no field
  // counts as no field.
  G4VPhysicalVolume* volume =
      fCurrentTouchableHandle ? fCurrentTouchableHandle->GetVolume() : nullptr;
  const G4FieldManager* manager = fFieldPropagator->FindAndSetFieldManager(volume);
  return manager != nullptr && manager->DoesFieldExist();
}

G4double G4Transportation::AlongStepGetPhysicalInteractionLength(const G4Track& track, G4double,
                                                                 G4double currentMinimumStep,
                                                                 G4double& currentSafety,
                                                                 G4GPILSelection* selection) {
  *selection = CandidateForSelection;
  // A step is the first in its volume on a new track, or right after a step that PostStepDoIt
  // marked as the last in the previous volume.
  fFirstStepInVolume = fNewTrack || fLastStepInVolume;
  fLastStepInVolume = false;
  fNewTrack = false;
  fMomentumChanged = false;

  const G4ThreeVector& startPosition = track.GetPosition();
  const G4ThreeVector& direction = track.GetMomentumDirection();
  // What is left of the safety sphere drawn at the previous origin.
  const G4double shift = (startPosition - fPreviousSftOrigin).mag();
  // For example, a 5 mm safety found 2 mm away leaves 3 mm; once the track is farther than the
  // safety, it drops to 0.
  currentSafety = shift < fPreviousSafety ? fPreviousSafety - shift : 0.;

  const G4DynamicParticle* particle = track.GetDynamicParticle();
  G4double geometryStepLength;
  // Neutral tracks, tracks with zero momentum and places without a field take the straight-line
  // branch.
  if (particle->GetCharge() != 0. && particle->GetTotalMomentum() > 0. && DoesGlobalFieldExist()) {
    const G4FieldManager* manager = fFieldPropagator->GetCurrentFieldManager();
    const detail::FlightStart start{startPosition,
                                    direction,
                                    track.GetGlobalTime(),
                                    particle->GetCharge(),
                                    particle->GetTotalMomentum(),
                                    track.GetVelocity()};
    const detail::FlightEnd end =
        detail::FlyInField(*fLinearNavigator, *manager->GetDetectorField(), start,
                           currentMinimumStep, manager->GetDeltaIntersection());
    // The safety at the flight start replaces the shrunken estimate, and the direction may have
    // turned, so the momentum is flagged as changed.
    fPreviousSftOrigin = startPosition;
    fPreviousSafety = end.startSafety;
    currentSafety = end.startSafety;
    fGeometryLimitedStep = end.geometryLimited;
    fTransportEndPosition = end.position;
    fTransportEndMomentumDir = end.direction;
    fMomentumChanged = true;
    // Consecutive looping flights are counted, and any flight that does not loop resets the count;
    // AlongStepDoIt kills the track at kLooperTrials.
    fNoLooperTrials = end.looping ? fNoLooperTrials + 1 : 0;
    geometryStepLength = end.length;
  } else {
    // If the requested step fits inside the remaining safety sphere, no boundary can be reached,
    // so the navigator is skipped and the old sphere is kept.
    if (fShortStepOptimisation && currentMinimumStep <= currentSafety) {
      geometryStepLength = currentMinimumStep;
      fGeometryLimitedStep = false;
    } else {
      G4double newSafety = 0.;
      const G4double linearStepLength =
          fLinearNavigator->ComputeStep(startPosition, direction, currentMinimumStep, newSafety);
      fPreviousSftOrigin = startPosition;
      fPreviousSafety = newSafety;
      currentSafety = newSafety;
      // A navigator length no longer than the requested step means a boundary ends the step;
      // otherwise the physics step is taken whole.
      fGeometryLimitedStep = linearStepLength <= currentMinimumStep;
      geometryStepLength = fGeometryLimitedStep ? linearStepLength : currentMinimumStep;
    }
    fTransportEndPosition = startPosition + geometryStepLength * direction;
    fTransportEndMomentumDir = direction;
  }
  // A zero step asked for on a boundary is limited by that boundary.
  if (currentMinimumStep == 0. && currentSafety == 0.) fGeometryLimitedStep = true;

  // The recorded distance and the proposed true length are both the geometric length; transport
  // adds no path correction.
  fEndPointDistance = geometryStepLength;
  fParticleChange.ProposeTrueStepLength(geometryStepLength);
  return geometryStepLength;
}

G4VParticleChange* G4Transportation::AlongStepDoIt(const G4Track& track, const G4Step& stepData) {
  fParticleChange.Initialize(track);
  fParticleChange.ProposePosition(fTransportEndPosition);
  fParticleChange.ProposeMomentumDirection(fTransportEndMomentumDir);
  fParticleChange.SetMomentumChanged(fMomentumChanged);
  // The counter is reset after the kill, so a later track does not start near the limit.
  if (fNoLooperTrials >= kLooperTrials) {
    // A track circling in a field with nothing to stop it would never end.
    G4ExceptionDescription message;
    message << track.GetDefinition()->GetParticleName() << " (track " << track.GetTrackID() << ", "
            << track.GetKineticEnergy() / MeV << " MeV) loops in the magnetic field of "
            << track.GetVolume()->GetName() << " without reaching a boundary or an interaction in "
            << kLooperTrials << " steps; it is killed.";
    G4Exception("G4Transportation::AlongStepDoIt()", "Transport0003", JustWarning, message);
    fParticleChange.ProposeTrackStatus(fStopAndKill);
    fNoLooperTrials = 0;
  }

  // Lab time from the velocity at the start of the step (no loss happens in transport).
  const G4double initialVelocity = stepData.GetPreStepPoint()->GetVelocity();
  // A zero velocity gives no time advance and avoids a division by zero.
  const G4double deltaTime = initialVelocity > 0. ? track.GetStepLength() / initialVelocity : 0.;
  fParticleChange.ProposeLocalTime(track.GetLocalTime() + deltaTime);
  const G4double restMass = track.GetDynamicParticle()->GetMass();
  // Proper time grows by deltaTime times mass over total energy, i.e. divided by the Lorentz
  // factor. A track with total energy twice its mass ages half as fast, and a massless one not at
  // all.
  fParticleChange.ProposeProperTime(track.GetProperTime() +
                                    deltaTime * restMass / track.GetTotalEnergy());
  return &fParticleChange;
}

G4double G4Transportation::PostStepGetPhysicalInteractionLength(const G4Track&, G4double,
                                                                G4ForceCondition* pForceCond) {
  *pForceCond = Forced;
  // Forced with DBL_MAX, this process never limits the step, but PostStepDoIt still runs on every
  // step to relocate the track.
  return DBL_MAX;
}

G4VParticleChange* G4Transportation::PostStepDoIt(const G4Track& track, const G4Step&) {
  fParticleChange.Initialize(track);
  // The track's current status carries over unless it is changed below.
  fParticleChange.ProposeTrackStatus(track.GetTrackStatus());

  G4bool isLastStep = false;
  // Only a boundary-limited step needs full relocation; otherwise the point stays inside the same
  // volume and only the navigator's position is refreshed.
  if (fGeometryLimitedStep) {
    fLinearNavigator->SetGeometricallyLimitedStep();
    // The motion decides on a surface that several volumes share (a face between replicas).
    fLinearNavigator->LocateGlobalPointAndUpdateTouchableHandle(
        track.GetPosition(), track.GetMomentumDirection(), fCurrentTouchableHandle, true);
    if (fCurrentTouchableHandle->GetVolume() == nullptr) {
      fParticleChange.ProposeTrackStatus(fStopAndKill);  // it has left the world
    }
    // Crossing out of the mother volume or into a daughter makes this the last step in the old
    // volume.
    isLastStep =
        fLinearNavigator->ExitedMotherVolume() || fLinearNavigator->EnteredDaughterVolume();
    // The safety sphere belonged to the volume just left.
    fPreviousSafety = 0.;
  } else {
    fLinearNavigator->LocateGlobalPointWithinVolume(track.GetPosition());
    // Without a crossing, the track's own touchable stays current.
    fCurrentTouchableHandle = track.GetTouchableHandle();
  }
  // The next AlongStepGetPhysicalInteractionLength reads this flag to mark its step as the first
  // in the new volume.
  fLastStepInVolume = isLastStep;
  fParticleChange.ProposeFirstStepInVolume(fFirstStepInVolume);
  fParticleChange.ProposeLastStepInVolume(isLastStep);

  fParticleChange.SetTouchableHandle(fCurrentTouchableHandle);
  const G4VPhysicalVolume* newVolume = fCurrentTouchableHandle->GetVolume();
  // Outside the world the volume is null, so material, detector and couple are all set to null.
  const G4LogicalVolume* logical = newVolume != nullptr ? newVolume->GetLogicalVolume() : nullptr;
  fParticleChange.SetMaterialInTouchable(logical != nullptr ? logical->GetMaterial() : nullptr);
  fParticleChange.SetSensitiveDetectorInTouchable(
      logical != nullptr ? logical->GetSensitiveDetector() : nullptr);
  fParticleChange.SetMaterialCutsCoupleInTouchable(
      logical != nullptr ? logical->GetMaterialCutsCouple() : nullptr);
  return &fParticleChange;
}

// Resets every per-track member so nothing carries over from the previous track. A zero safety
// makes the first step query the navigator unless a zero step is asked for.
void G4Transportation::StartTracking(G4Track* aTrack) {
  G4VProcess::StartTracking(aTrack);
  fNoLooperTrials = 0;
  fNewTrack = true;
  fFirstStepInVolume = true;
  fLastStepInVolume = false;
  fPreviousSafety = 0.;
  fPreviousSftOrigin = G4ThreeVector();
  fCurrentTouchableHandle = aTrack->GetTouchableHandle();
}

void G4Transportation::ProcessDescription(std::ostream& outFile) const {
  outFile << "G4Transportation moves tracks in straight lines through the geometry with the "
             "tracking navigator and relocates them after each boundary.\n";
}
