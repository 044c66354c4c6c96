/*
 * Carries the multiple-scattering proposal of a step into the step: a new momentum direction, a
 * new end position and a true path length. The along-step update writes all three, while the
 * post-step update writes only the direction and the position. CheckIt normalises a direction that
 * is not a unit vector before running the base checks. DumpInfo adds the position and direction to
 * the base printout.
 */
#include "G4ParticleChangeForMSC.hh"

#include <cmath>

#include "G4Exception.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

G4ParticleChangeForMSC::G4ParticleChangeForMSC() {
  SetVerboseLevel(0);
}

G4Step* G4ParticleChangeForMSC::UpdateStepForAlongStep(G4Step* step) {
  // Only the length and the post-step kinematics are written. This override does not call the base
  // UpdateStepForAlongStep, so the energy deposits and flags of the proposal do not reach the step
  // here.
  step->SetStepLength(theTrueStepLength);
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetMomentumDirection(theMomentumDirection);
  post->SetPosition(thePosition);
  return step;
}

G4Step* G4ParticleChangeForMSC::UpdateStepForPostStep(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetMomentumDirection(theMomentumDirection);
  post->SetPosition(thePosition);
  return step;
}

G4bool G4ParticleChangeForMSC::CheckIt(const G4Track& track) {
  G4bool itsOK = true;
  // A direction passes when mag2 is within 1e-6 of 1. For example, a length of 1.0000004 gives a
  // mag2 of about 1.0000008 and passes. A zero vector fails and stays zero, because unit() is
  // skipped.
  if (std::abs(theMomentumDirection.mag2() - 1.) > 1.e-6) {
    G4Exception("G4ParticleChangeForMSC::CheckIt()", "TRACK1041", JustWarning,
                "The proposed momentum direction is not a unit vector; it is normalised.");
    if (theMomentumDirection.mag2() > 0.) theMomentumDirection = theMomentumDirection.unit();
    itsOK = false;
  }
  // The base check is called first, so it always runs, and its result is combined with the
  // direction check.
  return G4VParticleChange::CheckIt(track) && itsOK;
}

void G4ParticleChangeForMSC::DumpInfo() const {
  G4VParticleChange::DumpInfo();
  // precision(3) returns the previous precision, which is restored once the printout is done.
  const auto precision = G4cout.precision(3);
  G4cout << "        Position - x (mm)   : " << thePosition.x() / mm << '\n'
         << "        Position - y (mm)   : " << thePosition.y() / mm << '\n'
         << "        Position - z (mm)   : " << thePosition.z() / mm << '\n'
         << "        Momentum Direct - x : " << theMomentumDirection.x() << '\n'
         << "        Momentum Direct - y : " << theMomentumDirection.y() << '\n'
         << "        Momentum Direct - z : " << theMomentumDirection.z() << G4endl;
  G4cout.precision(precision);
}
