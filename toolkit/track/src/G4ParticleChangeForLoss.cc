/*
 * Carries an energy-loss process's proposal. The along-step update adds this process's energy
 * change onto whatever the post-step point already holds. The post-step update sets direction,
 * polarization and energy outright. Both then call UpdatePostStepPoint, which writes the charge,
 * energy, velocity, any proposed weight and the energy deposits.
 */
#include "G4ParticleChangeForLoss.hh"

#include <cmath>

#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

G4ParticleChangeForLoss::G4ParticleChangeForLoss() {
  // The loss processes own their secondaries' weights through the parent's.
  SetVerboseLevel(0);
}

G4Step* G4ParticleChangeForLoss::UpdateStepForAlongStep(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  // Continuous processes each propose from the pre-step energy: add this one's change.
  const G4double preEnergy = step->GetPreStepPoint()->GetKineticEnergy();
  // Example: pre-step 5 MeV, post-step 4.5 MeV after another process, proposal 4 MeV gives 4.5 +
  // (4 − 5) = 3.5 MeV.
  const G4double energy = post->GetKineticEnergy() + (proposedKinEnergy - preEnergy);
  return UpdatePostStepPoint(step, energy);
}

G4Step* G4ParticleChangeForLoss::UpdateStepForPostStep(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetMomentumDirection(proposedMomentumDirection);
  post->SetPolarization(proposedPolarization);
  return UpdatePostStepPoint(step, proposedKinEnergy);
}

G4Step* G4ParticleChangeForLoss::UpdatePostStepPoint(G4Step* step, G4double energy) {
  G4StepPoint* post = step->GetPostStepPoint();
  // currentCharge is written on every update, along-step and post-step alike.
  post->SetCharge(currentCharge);
  // Zero or negative energy stops the particle with velocity 0. Otherwise v = c·√(T(T+2m))/(T+m).
  if (energy > 0.) {
    const G4double mass = post->GetMass();
    post->SetKineticEnergy(energy);
    post->SetVelocity(c_light * std::sqrt(energy * (energy + 2. * mass)) / (energy + mass));
  } else {
    post->SetKineticEnergy(0.);
    post->SetVelocity(0.);
  }
  if (isParentWeightProposed) post->SetWeight(theParentWeight);
  step->AddTotalEnergyDeposit(theLocalEnergyDeposit);
  step->AddNonIonizingEnergyDeposit(theNonIonizingEnergyDeposit);
  return step;
}

G4bool G4ParticleChangeForLoss::CheckIt(const G4Track& track) {
  G4bool itsOK = true;
  // A negative proposal is reported and clamped to zero before the base check runs.
  if (proposedKinEnergy < 0.) {
    G4ExceptionDescription message;
    message << "The proposed kinetic energy " << proposedKinEnergy / MeV
            << " MeV is negative; it is set to zero.";
    G4Exception("G4ParticleChangeForLoss::CheckIt()", "TRACK1021", JustWarning, message);
    proposedKinEnergy = 0.;
    itsOK = false;
  }
  return G4VParticleChange::CheckIt(track) && itsOK;
}

void G4ParticleChangeForLoss::DumpInfo() const {
  G4VParticleChange::DumpInfo();
  const auto precision = G4cout.precision(3);
  G4cout << "        Charge (eplus)   : " << currentCharge / eplus << '\n'
         << "        Kinetic Energy (MeV): " << proposedKinEnergy / MeV << '\n'
         << "        Momentum Direct - x : " << proposedMomentumDirection.x() << '\n'
         << "        Momentum Direct - y : " << proposedMomentumDirection.y() << '\n'
         << "        Momentum Direct - z : " << proposedMomentumDirection.z() << G4endl;
  G4cout.precision(precision);
}
