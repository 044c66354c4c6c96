/*
 * Collects the energy that one track leaves in one volume over consecutive steps. The first
 * AddStep fixes the volume, start point and time, track and particle identity, the creator process
 * and the volume's global placement. Every AddStep then moves the stop point and time forward and
 * adds Birks-saturated visible energy, track length and deposit, keeping an energy-weighted mean
 * position. SameHit tells whether a step still belongs to the segment, operator+= folds another
 * segment into this one, and Draw paints the stored volume at the stored placement.
 */
#include "HitSegment.hh"

#include "G4AffineTransform.hh"
#include "G4Colour.hh"
#include "G4EmSaturation.hh"
#include "G4LossTableManager.hh"
#include "G4NavigationHistory.hh"
#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4Track.hh"
#include "G4Transform3D.hh"
#include "G4UnitsTable.hh"
#include "G4VProcess.hh"
#include "G4VTouchable.hh"
#include "G4VVisManager.hh"
#include "G4VisAttributes.hh"
#include "G4ios.hh"

// Each thread has its own allocator pointer, which starts out null.
G4ThreadLocal G4Allocator<HitSegment>* HitSegmentAllocator = nullptr;

void HitSegment::Draw() {
  G4VVisManager* visManager = G4VVisManager::GetConcreteInstance();
  // Nothing is drawn without a concrete vis manager, or before the first AddStep has set the
  // volume.
  if (visManager == nullptr || fVolumeID.IsEmpty()) {
    return;
  }
  G4VisAttributes attributes(G4Colour(1., 0., 0., 1.));
  attributes.SetForceSolid(true);
  visManager->Draw(*fVolumeID.GetVolume(), attributes, G4Transform3D(fRotation, fTranslation));
}

void HitSegment::Print() {
  G4cout << "Hit Energy Deposit: " << G4BestUnit(fEnergyDeposit, "Energy")
         << "Hit Visible Energy: " << G4BestUnit(fVisibleEnergy, "Energy") << G4endl;
}

G4bool HitSegment::CheckMergeCondition(HitSegment*) {
  return false;
}

G4bool HitSegment::SameHit(G4Step* step) {
  // A step matches only when its track ID agrees and the stored volume ID does not differ from the
  // pre-step touchable, using the != operator that the volume ID type provides.
  return step->GetTrack()->GetTrackID() == fTrackID &&
         !(fVolumeID != step->GetPreStepPoint()->GetTouchableHandle());
}

void HitSegment::AddStep(G4Step* step) {
  const G4StepPoint* pre = step->GetPreStepPoint();
  const G4StepPoint* post = step->GetPostStepPoint();
  const G4Track* track = step->GetTrack();
  const G4ParticleDefinition* particle = track->GetDefinition();

  G4ThreeVector start = pre->GetPosition();
  const G4ThreeVector& end = post->GetPosition();
  const G4double deposit = step->GetTotalEnergyDeposit();
  G4double length = step->GetStepLength();
  // A neutral particle that interacts deposits at the interaction point and travels no length
  // in the segment.
  if (post->GetStepStatus() == fPostStepDoItProc && particle->GetPDGCharge() == 0.) {
    start = end;
    length = 0.;
  }

  // An empty volume ID marks a segment that has had no step yet, so the identity and placement
  // below are set once, from the first step.
  if (fVolumeID.IsEmpty()) {
    const G4TouchableHandle& touchable = pre->GetTouchableHandle();
    fVolumeID = touchable;
    fStartPoint = start;
    fStartTime = pre->GetGlobalTime();
    fTrackID = track->GetTrackID();
    fParentID = track->GetParentID();
    fPID = particle->GetPDGEncoding();
    fParticleName = particle->GetParticleName();
    if (const G4VProcess* creator = track->GetCreatorProcess()) {
      fCreatorProcessName = creator->GetProcessName();
      // The process type is stored shifted by one, so that 0 means the track has no creator
      // process.
      fCreatorProcess = creator->GetProcessType() + 1;
    } else {
      fCreatorProcess = 0;
    }
    // The history's top transform takes global points into the volume's frame; its inverse
    // gives the volume's origin and axes in the global frame.
    const G4AffineTransform toGlobal = touchable->GetHistory()->GetTopTransform().Inverse();
    fTranslation = toGlobal.TransformPoint(G4ThreeVector());
    fRotation = G4RotationMatrix();
    // Rotating the identity onto the global images of the three unit axes gives the volume's
    // orientation in the global frame, which Draw needs.
    fRotation.rotateAxes(toGlobal.TransformAxis(G4ThreeVector(1., 0., 0.)),
                         toGlobal.TransformAxis(G4ThreeVector(0., 1., 0.)),
                         toGlobal.TransformAxis(G4ThreeVector(0., 0., 1.)));
  }
  fStopPoint = end;
  fStopTime = post->GetGlobalTime();

  // Visible energy is always computed with the true step length and the true deposit, even when
  // the neutral case above set the counted length to zero.
  fVisibleEnergy += G4LossTableManager::Instance()->EmSaturation()->VisibleEnergyDeposition(
      particle, pre->GetMaterialCutsCouple(), step->GetStepLength(), deposit,
      step->GetNonIonizingEnergyDeposit());
  fTrackLength += length;

  const G4double combined = fEnergyDeposit + deposit;
  if (combined > 0.) {
    // The position is the deposit-weighted mean of step midpoints. For example, 2 MeV already at z
    // = 0, plus a 1 MeV step from z = 0 to z = 3 (midpoint 1.5), gives z = (0*2 + 1.5*1)/3 = 0.5.
    // While every deposit is zero, the position stays as it was.
    fPosition = (fPosition * fEnergyDeposit + 0.5 * (start + end) * deposit) / combined;
  }
  fEnergyDeposit = combined;
}

HitSegment& HitSegment::operator+=(const HitSegment& other) {
  // Positions are weighted by the two deposits, just as in AddStep. The start point, start time
  // and identity of this segment are kept; only the stop time can move, and only to a later value.
  const G4double combined = fEnergyDeposit + other.fEnergyDeposit;
  if (combined > 0.) {
    fPosition = (fPosition * fEnergyDeposit + other.fPosition * other.fEnergyDeposit) / combined;
  }
  fEnergyDeposit = combined;
  fTrackLength += other.fTrackLength;
  fVisibleEnergy += other.fVisibleEnergy;
  if (other.fStopTime > fStopTime) {
    fStopTime = other.fStopTime;
  }
  return *this;
}

void HitSegment::Clear() {
  // IDs are reset to -1, and the energy sums and times to zero.
  fTrackID = -1;
  fParentID = -1;
  fPID = -1;
  fEnergyDeposit = 0.;
  fStartTime = 0.;
  fStopTime = 0.;
  fVisibleEnergy = 0.;
}
