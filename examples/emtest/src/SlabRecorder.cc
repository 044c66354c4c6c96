/*
 * Builds one SlabEvent per event from the steps. Every step that starts in the slab adds its
 * energy deposit, and the primary's first exit from the slab, or its stop inside it, fixes the
 * event's fate.
 */
#include "SlabRecorder.hh"

#include <cmath>

#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4Track.hh"
#include "G4VPhysicalVolume.hh"

SlabRecorder::SlabRecorder(const G4VPhysicalVolume* slab, double thickness, long events)
    : fSlab(slab), fHalfThickness(0.5 * thickness) {
  // Space for all events is reserved up front, so storing each event does not reallocate.
  fEvents.reserve(static_cast<std::size_t>(events));
}

void SlabRecorder::BeginEvent() {
  fCurrent = SlabEvent();
}

void SlabRecorder::EndEvent() {
  fEvents.push_back(fCurrent);
}

void SlabRecorder::UserSteppingAction(const G4Step* step) {
  ++fSteps;
  const G4StepPoint* pre = step->GetPreStepPoint();
  if (pre->GetPhysicalVolume() != fSlab) return;
  fCurrent.edep += step->GetTotalEnergyDeposit();
  const G4Track* track = step->GetTrack();
  // Only the primary (parent ID 0) sets the fate, and only once, so a primary that leaves and
  // comes back keeps its first fate.
  if (track->GetParentID() != 0 || fCurrent.fate != SlabEvent::unknown) return;
  const G4StepPoint* post = step->GetPostStepPoint();
  if (post->GetPhysicalVolume() != fSlab) {
    const G4ThreeVector& direction = post->GetMomentumDirection();
    // Leaving towards +z counts as transmitted and anything else as reflected. thetaX is the angle
    // projected onto the x-z plane, for example direction (0.1, 0, 0.995) gives about 0.1 rad.
    fCurrent.fate = direction.z() > 0. ? SlabEvent::transmitted : SlabEvent::reflected;
    fCurrent.thetaX = std::atan2(direction.x(), direction.z());
  } else if (track->GetTrackStatus() == fStopAndKill || track->GetTrackStatus() == fStopButAlive) {
    fCurrent.fate = SlabEvent::stopped;
    // Depth is measured from the upstream face at z = -halfThickness, so a stop at z = 0 in a 2 mm
    // slab gives 1 mm.
    fCurrent.stopDepth = post->GetPosition().z() + fHalfThickness;
    fCurrent.trackLength = track->GetTrackLength();
  }
}
