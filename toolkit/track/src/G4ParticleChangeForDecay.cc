/*
 * Applies a decay's time change to the parent track. Initialize records the track's global and
 * local times and its polarization. Both the post-step and at-rest updates move the post-step
 * clocks forward by the elapsed local time and then run the base update.
 */
#include "G4ParticleChangeForDecay.hh"

#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4ios.hh"

void G4ParticleChangeForDecay::Initialize(const G4Track& track) {
  G4VParticleChange::Initialize(track);
  theGlobalTime0 = track.GetGlobalTime();
  theLocalTime0 = track.GetLocalTime();
  theTimeChange = theLocalTime0;
  thePolarizationChange = track.GetPolarization();
}

// Global time is rebuilt from the recorded start, not added to the post-step value.
G4Step* G4ParticleChangeForDecay::UpdateParentTime(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  const G4double elapsed = theTimeChange - theLocalTime0;
  post->SetGlobalTime(theGlobalTime0 + elapsed);
  post->SetLocalTime(theTimeChange);
  // Elapsed lab time turned into the parent's own clock: at rest both are the same.
  const G4double gamma = post->GetMass() > 0. ? post->GetTotalEnergy() / post->GetMass() : 1.;
  post->AddProperTime(elapsed / gamma);
  post->SetPolarization(thePolarizationChange);
  return step;
}

G4Step* G4ParticleChangeForDecay::UpdateStepForPostStep(G4Step* step) {
  UpdateParentTime(step);
  return G4VParticleChange::UpdateStepForPostStep(step);
}

G4Step* G4ParticleChangeForDecay::UpdateStepForAtRest(G4Step* step) {
  UpdateParentTime(step);
  return G4VParticleChange::UpdateStepForAtRest(step);
}

void G4ParticleChangeForDecay::DumpInfo() const {
  G4VParticleChange::DumpInfo();
  const auto precision = G4cout.precision(3);
  G4cout << "        Time (ns)           : " << GetGlobalTime() / ns << '\n'
         << "        Polarization        : " << thePolarizationChange << G4endl;
  G4cout.precision(precision);
}

// A proposed time before the start is reported and reset to the start, so the update then adds no
// elapsed time.
G4bool G4ParticleChangeForDecay::CheckIt(const G4Track& track) {
  G4bool itsOK = true;
  if (theTimeChange < theLocalTime0) {
    G4Exception("G4ParticleChangeForDecay::CheckIt()", "TRACK1021", JustWarning,
                "The proposed decay time is earlier than the track's.");
    theTimeChange = theLocalTime0;
    itsOK = false;
  }
  return G4VParticleChange::CheckIt(track) && itsOK;
}
