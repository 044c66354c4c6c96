/*
 * Holds one step: the pre- and post-step points, the length, the energy deposits and a list of
 * secondaries. InitializeStep fills the pre-step point from the track and copies it into the
 * post-step point. Processes then change the post-step point, UpdateTrack writes it back into the
 * track, and CopyPostToPreStepPoint makes it the start of the next step. nSecondaryByLastStep
 * marks where the current step's secondaries begin in the list.
 */
#include "G4Step.hh"

#include "G4LogicalVolume.hh"
#include "G4Track.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VTouchable.hh"

// The step owns both points and the secondary vector, and the destructor deletes all three.
G4Step::G4Step()
    : fpPreStepPoint(new G4StepPoint),
      fpPostStepPoint(new G4StepPoint),
      fSecondary(new G4TrackVector) {}

G4Step::~G4Step() {
  delete fpPreStepPoint;
  delete fpPostStepPoint;
  delete fSecondary;
}

// A copy shares the track but gets its own points and an empty secondary list: the
// secondaries belong to the stepping of the original.
G4Step::G4Step(const G4Step& right)
    : fTotalEnergyDeposit(right.fTotalEnergyDeposit),
      fNonIonizingEnergyDeposit(right.fNonIonizingEnergyDeposit),
      fpPreStepPoint(new G4StepPoint(*right.fpPreStepPoint)),
      fpPostStepPoint(new G4StepPoint(*right.fpPostStepPoint)),
      fStepLength(right.fStepLength),
      fpTrack(right.fpTrack),
      fpSteppingControlFlag(right.fpSteppingControlFlag),
      fFirstStepInVolume(right.fFirstStepInVolume),
      fLastStepInVolume(right.fLastStepInVolume),
      fSecondary(new G4TrackVector),
      fpVectorOfAuxiliaryPointsPointer(right.fpVectorOfAuxiliaryPointsPointer) {}

G4Step& G4Step::operator=(const G4Step& right) {
  // The points are assigned into the objects this step already owns, so pointers to them taken
  // earlier stay valid.
  if (this != &right) {
    fTotalEnergyDeposit = right.fTotalEnergyDeposit;
    fNonIonizingEnergyDeposit = right.fNonIonizingEnergyDeposit;
    *fpPreStepPoint = *right.fpPreStepPoint;
    *fpPostStepPoint = *right.fpPostStepPoint;
    fStepLength = right.fStepLength;
    fpTrack = right.fpTrack;
    fpSteppingControlFlag = right.fpSteppingControlFlag;
    fFirstStepInVolume = right.fFirstStepInVolume;
    fLastStepInVolume = right.fLastStepInVolume;
    // As in the copy constructor, the secondaries are not taken over. The list is emptied and the
    // current-step marker is reset to match it.
    fSecondary->clear();
    nSecondaryByLastStep = 0;
    fpVectorOfAuxiliaryPointsPointer = right.fpVectorOfAuxiliaryPointsPointer;
  }
  return *this;
}

// Takes ownership of value and deletes the old point. ResetPreStepPoint instead returns the old
// point, and the caller then owns it.
void G4Step::SetPreStepPoint(G4StepPoint* value) {
  delete fpPreStepPoint;
  fpPreStepPoint = value;
}

G4StepPoint* G4Step::ResetPreStepPoint(G4StepPoint* value) {
  G4StepPoint* previous = fpPreStepPoint;
  fpPreStepPoint = value;
  return previous;
}

void G4Step::SetPostStepPoint(G4StepPoint* value) {
  delete fpPostStepPoint;
  fpPostStepPoint = value;
}

// Swaps in value without deleting anything; the caller now owns the returned point.
G4StepPoint* G4Step::ResetPostStepPoint(G4StepPoint* value) {
  G4StepPoint* previous = fpPostStepPoint;
  fpPostStepPoint = value;
  return previous;
}

void G4Step::InitializeStep(G4Track* aValue) {
  fStepLength = 0.;
  fTotalEnergyDeposit = 0.;
  fNonIonizingEnergyDeposit = 0.;
  fpTrack = aValue;
  // The track's step length is reset as well, so it reads 0 until UpdateTrack writes the new
  // length.
  fpTrack->SetStepLength(0.);
  // With the marker at 0, every entry already in the secondary list counts as made in the current
  // step.
  nSecondaryByLastStep = 0;

  const G4DynamicParticle* particle = fpTrack->GetDynamicParticle();
  G4StepPoint& pre = *fpPreStepPoint;
  pre.SetPosition(fpTrack->GetPosition());
  pre.SetGlobalTime(fpTrack->GetGlobalTime());
  pre.SetLocalTime(fpTrack->GetLocalTime());
  pre.SetProperTime(fpTrack->GetProperTime());
  pre.SetMomentumDirection(particle->GetMomentumDirection());
  pre.SetKineticEnergy(particle->GetKineticEnergy());
  pre.SetTouchableHandle(fpTrack->GetTouchableHandle());
  // Requires the track to have a touchable with a volume. The material, couple and detector all
  // come from that volume's logical volume.
  const G4LogicalVolume* volume = fpTrack->GetTouchable()->GetVolume()->GetLogicalVolume();
  pre.SetMaterial(volume->GetMaterial());
  pre.SetMaterialCutsCouple(volume->GetMaterialCutsCouple());
  pre.SetSensitiveDetector(volume->GetSensitiveDetector());
  pre.SetPolarization(particle->GetPolarization());
  // Safety 0, an undefined status and no defining process mark a step that has not been limited
  // yet.
  pre.SetSafety(0.);
  pre.SetStepStatus(fUndefined);
  pre.SetProcessDefinedStep(nullptr);
  pre.SetMass(particle->GetMass());
  pre.SetCharge(particle->GetCharge());
  pre.SetMagneticMoment(particle->GetMagneticMoment());
  pre.SetWeight(fpTrack->GetWeight());
  // After the velocity is set, the whole pre-step point is copied into the post-step point. A
  // process that proposes nothing therefore leaves the step's end equal to its start.
  pre.SetVelocity(fpTrack->CalculateVelocity());
  *fpPostStepPoint = pre;
}

// Run between steps. The marker moves to the end of the list, so only later secondaries count as
// current. For example, with 5 secondaries so far the marker becomes 5. If the next step adds 2,
// GetNumberOfSecondariesInCurrentStep returns 2.
void G4Step::CopyPostToPreStepPoint() {
  *fpPreStepPoint = *fpPostStepPoint;
  fpPostStepPoint->SetStepStatus(fUndefined);
  nSecondaryByLastStep = fSecondary->size();
}

void G4Step::UpdateTrack() {
  const G4StepPoint& post = *fpPostStepPoint;
  fpTrack->SetPosition(post.GetPosition());
  fpTrack->SetGlobalTime(post.GetGlobalTime());
  fpTrack->SetLocalTime(post.GetLocalTime());
  fpTrack->SetProperTime(post.GetProperTime());
  // The track hands out its particle as const, but the step updates that particle in place.
  auto* particle = const_cast<G4DynamicParticle*>(fpTrack->GetDynamicParticle());
  particle->SetMomentumDirection(post.GetMomentumDirection());
  particle->SetKineticEnergy(post.GetKineticEnergy());
  particle->SetPolarization(post.GetPolarization());
  particle->SetMass(post.GetMass());
  particle->SetCharge(post.GetCharge());
  particle->SetMagneticMoment(post.GetMagneticMoment());
  fpTrack->SetStepLength(fStepLength);
  // The post-step touchable becomes the track's next touchable, not its current one.
  fpTrack->SetNextTouchableHandle(post.GetTouchableHandle());
  fpTrack->SetVelocity(post.GetVelocity());
  fpTrack->SetWeight(post.GetWeight());
}

G4TrackVector* G4Step::NewSecondaryVector() {
  // A new vector is created only when DeleteSecondaryVector has left the pointer null. Otherwise
  // the existing vector is returned with its contents.
  if (fSecondary == nullptr) fSecondary = new G4TrackVector;
  return fSecondary;
}

void G4Step::DeleteSecondaryVector() {
  delete fSecondary;
  fSecondary = nullptr;
}

std::size_t G4Step::GetNumberOfSecondariesInCurrentStep() const {
  // The marker must not exceed the list size, since the std::size_t subtraction would wrap around.
  return fSecondary->size() - nSecondaryByLastStep;
}

const std::vector<const G4Track*>* G4Step::GetSecondaryInCurrentStep() const {
  // Refills a mutable member on each call. The same pointer comes back every time, and its
  // contents change with the next call.
  secondaryInCurrentStep.assign(
      fSecondary->begin() + static_cast<std::ptrdiff_t>(nSecondaryByLastStep), fSecondary->end());
  return &secondaryInCurrentStep;
}
