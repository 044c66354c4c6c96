/*
 * Carries a gamma-type process's proposed kinetic energy, direction and polarization. For discrete
 * and at-rest steps it writes them straight into the post-step point, together with the velocity,
 * weight and energy deposits, without calling the base class update. Secondaries start at the
 * current track's time, position and touchable.
 */
#include "G4ParticleChangeForGamma.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

// Verbosity starts at 0, not the base default of 1.
G4ParticleChangeForGamma::G4ParticleChangeForGamma() {
  SetVerboseLevel(0);
}

// Reads the current track's time, position and touchable handle directly, so theCurrentTrack must
// be set before any secondary is added.
void G4ParticleChangeForGamma::AddSecondary(G4DynamicParticle* aParticle) {
  auto* track =
      new G4Track(aParticle, theCurrentTrack->GetGlobalTime(), theCurrentTrack->GetPosition());
  track->SetTouchableHandle(theCurrentTrack->GetTouchableHandle());
  G4VParticleChange::AddSecondary(track);
}

G4Step* G4ParticleChangeForGamma::UpdatePostStepPoint(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetKineticEnergy(proposedKinEnergy);
  post->SetMomentumDirection(proposedMomentumDirection);
  post->SetPolarization(proposedPolarization);
  const G4double mass = post->GetMass();
  // A massless particle gets c, a massive one with positive energy gets c·p/E, and any other case
  // gets 0, so a stopped particle keeps no stale velocity.
  if (mass <= 0.) {
    post->SetVelocity(c_light);
  } else if (proposedKinEnergy > 0.) {
    post->SetVelocity(c_light * std::sqrt(proposedKinEnergy * (proposedKinEnergy + 2. * mass)) /
                      (proposedKinEnergy + mass));
  } else {
    post->SetVelocity(0.);
  }
  // The weight is written only if one was proposed; otherwise the post-step weight stays as it
  // was.
  if (isParentWeightProposed) post->SetWeight(theParentWeight);
  // Deposits are added to the step's totals, so several processes in one step accumulate.
  step->AddTotalEnergyDeposit(theLocalEnergyDeposit);
  step->AddNonIonizingEnergyDeposit(theNonIonizingEnergyDeposit);
  return step;
}

G4Step* G4ParticleChangeForGamma::UpdateStepForAtRest(G4Step* step) {
  return UpdatePostStepPoint(step);
}

G4Step* G4ParticleChangeForGamma::UpdateStepForPostStep(G4Step* step) {
  return UpdatePostStepPoint(step);
}

G4bool G4ParticleChangeForGamma::CheckIt(const G4Track& track) {
  G4bool itsOK = true;
  if (proposedKinEnergy < 0.) {
    G4ExceptionDescription message;
    message << "The proposed kinetic energy " << proposedKinEnergy / MeV
            << " MeV is negative; it is set to zero.";
    G4Exception("G4ParticleChangeForGamma::CheckIt()", "TRACK1031", JustWarning, message);
    proposedKinEnergy = 0.;
    itsOK = false;
  }
  return G4VParticleChange::CheckIt(track) && itsOK;
}

void G4ParticleChangeForGamma::DumpInfo() const {
  G4VParticleChange::DumpInfo();
  const auto precision = G4cout.precision(3);
  G4cout << "        Kinetic Energy (MeV): " << proposedKinEnergy / MeV << '\n'
         << "        Momentum Direct - x : " << proposedMomentumDirection.x() << '\n'
         << "        Momentum Direct - y : " << proposedMomentumDirection.y() << '\n'
         << "        Momentum Direct - z : " << proposedMomentumDirection.z() << G4endl;
  G4cout.precision(precision);
}
