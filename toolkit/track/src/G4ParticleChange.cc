/*
 * Holds a general process's full proposal for a track and writes it into the step. Initialize
 * copies the track's kinematics, times, mass, charge and magnetic moment as the starting proposal.
 * The along-step update adds each proposal's difference from the pre-step point onto the post-step
 * point, so several continuous processes combine. The post-step and at-rest updates instead
 * overwrite the post-step point outright. Secondaries become new tracks at the proposed position
 * or time and share the current track's touchable.
 */
#include "G4ParticleChange.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4ios.hh"

namespace {

// Computes v = c·p/E from kinetic energy T and mass m, where p·c = √(T(T+2m)) and E = T+m. For T =
// m this gives √3·m/(2m)·c ≈ 0.866c. A massless particle gets c, and a massive one with T ≤ 0 gets
// 0.
G4double VelocityOf(G4double kineticEnergy, G4double mass) {
  if (mass <= 0.) return CLHEP::c_light;
  if (kineticEnergy <= 0.) return 0.;
  return CLHEP::c_light * std::sqrt(kineticEnergy * (kineticEnergy + 2. * mass)) /
         (kineticEnergy + mass);
}

}  // namespace

void G4ParticleChange::Initialize(const G4Track& track) {
  G4VParticleChange::Initialize(track);
  const G4DynamicParticle* particle = track.GetDynamicParticle();
  theMomentumDirectionChange = particle->GetMomentumDirection();
  thePolarizationChange = particle->GetPolarization();
  theEnergyChange = particle->GetKineticEnergy();
  theVelocityChange = track.GetVelocity();
  // Cleared on every Initialize, so the velocity is derived from energy and mass unless
  // isVelocityChanged is set again before the update.
  isVelocityChanged = false;
  thePositionChange = track.GetPosition();
  // Both clocks are recorded before the process acts. theTimeChange starts at the local time, so a
  // process that proposes no time adds zero elapsed time.
  theGlobalTime0 = track.GetGlobalTime();
  theLocalTime0 = track.GetLocalTime();
  theTimeChange = track.GetLocalTime();
  theProperTimeChange = particle->GetProperTime();
  theMassChange = particle->GetMass();
  theChargeChange = particle->GetCharge();
  theMagneticMomentChange = particle->GetMagneticMoment();
}

G4Step* G4ParticleChange::UpdateStepForAlongStep(G4Step* step) {
  G4StepPoint* pre = step->GetPreStepPoint();
  G4StepPoint* post = step->GetPostStepPoint();

  // Adds only this process's change relative to the pre-step energy. Example: pre-step 10 MeV,
  // post-step already 9 MeV, proposal 8 MeV gives 9 + (8 − 10) = 7 MeV. A result below zero is
  // clamped to zero.
  post->AddKineticEnergy(theEnergyChange - pre->GetKineticEnergy());
  if (post->GetKineticEnergy() < 0.) post->SetKineticEnergy(0.);
  // Direction changes combine the same additive way and are then renormalised. If the sum cancels
  // to the zero vector, the post-step direction is left unchanged.
  G4ThreeVector direction =
      post->GetMomentumDirection() + (theMomentumDirectionChange - pre->GetMomentumDirection());
  if (direction.mag2() > 0.) post->SetMomentumDirection(direction.unit());
  post->AddPolarization(thePolarizationChange - pre->GetPolarization());
  post->AddPosition(thePositionChange - pre->GetPosition());
  // Global and local time both advance by the same elapsed local time that this process proposed.
  post->AddGlobalTime(theTimeChange - theLocalTime0);
  post->AddLocalTime(theTimeChange - theLocalTime0);
  post->AddProperTime(theProperTimeChange - pre->GetProperTime());
  post->SetMass(theMassChange);
  post->SetCharge(theChargeChange);
  post->SetMagneticMoment(theMagneticMomentChange);
  // A proposed velocity wins. Otherwise the velocity is derived from the post-step energy after
  // the additive update, using the proposed mass.
  post->SetVelocity(isVelocityChanged ? theVelocityChange
                                      : VelocityOf(post->GetKineticEnergy(), theMassChange));
  return G4VParticleChange::UpdateStepForAlongStep(step);
}

// Overwrites the post-step point with the absolute proposed values; whatever it held before is
// replaced, not added to.
G4Step* G4ParticleChange::SetPostStepPoint(G4Step* step) {
  G4StepPoint* post = step->GetPostStepPoint();
  post->SetMomentumDirection(theMomentumDirectionChange);
  post->SetKineticEnergy(theEnergyChange);
  post->SetPolarization(thePolarizationChange);
  post->SetPosition(thePositionChange);
  post->SetGlobalTime(GetGlobalTime());
  post->SetLocalTime(theTimeChange);
  post->SetProperTime(theProperTimeChange);
  post->SetMass(theMassChange);
  post->SetCharge(theChargeChange);
  post->SetMagneticMoment(theMagneticMomentChange);
  post->SetVelocity(isVelocityChanged ? theVelocityChange
                                      : VelocityOf(theEnergyChange, theMassChange));
  return step;
}

G4Step* G4ParticleChange::UpdateStepForPostStep(G4Step* step) {
  SetPostStepPoint(step);
  return G4VParticleChange::UpdateStepForPostStep(step);
}

G4Step* G4ParticleChange::UpdateStepForAtRest(G4Step* step) {
  SetPostStepPoint(step);
  return G4VParticleChange::UpdateStepForAtRest(step);
}

// Returns the momentum magnitude √(T(T+2m)), in energy units, along the given direction. The
// direction is not normalised here.
G4ThreeVector G4ParticleChange::CalcMomentum(G4double energy, G4ThreeVector direction,
                                             G4double mass) const {
  return direction * std::sqrt(energy * (energy + 2. * mass));
}

// Places the secondary at the parent's proposed position.
void G4ParticleChange::AddSecondary(G4DynamicParticle* aSecondary, G4bool IsGoodForTracking) {
  AddSecondary(aSecondary, thePositionChange, IsGoodForTracking);
}

void G4ParticleChange::AddSecondary(G4DynamicParticle* aSecondary, G4ThreeVector position,
                                    G4bool IsGoodForTracking) {
  // The new track takes ownership of the dynamic particle, and the base AddSecondary takes the
  // track.
  auto* track = new G4Track(aSecondary, GetGlobalTime(), position);
  track->SetGoodForTrackingFlag(IsGoodForTracking);
  if (theCurrentTrack != nullptr) track->SetTouchableHandle(theCurrentTrack->GetTouchableHandle());
  G4VParticleChange::AddSecondary(track);
}

void G4ParticleChange::AddSecondary(G4DynamicParticle* aSecondary, G4double time,
                                    G4bool IsGoodForTracking) {
  auto* track = new G4Track(aSecondary, time, thePositionChange);
  track->SetGoodForTrackingFlag(IsGoodForTracking);
  if (theCurrentTrack != nullptr) track->SetTouchableHandle(theCurrentTrack->GetTouchableHandle());
  G4VParticleChange::AddSecondary(track);
}

void G4ParticleChange::DumpInfo() const {
  G4VParticleChange::DumpInfo();
  // Saves the stream's flags and precision and restores them afterwards.
  const auto flags = G4cout.flags();
  const auto precision = G4cout.precision(3);
  G4cout << "        Mass (GeV)   : " << theMassChange / GeV << '\n'
         << "        Charge (eplus)   : " << theChargeChange / eplus << '\n'
         << "        Position - x (mm)   : " << thePositionChange.x() / mm << '\n'
         << "        Position - y (mm)   : " << thePositionChange.y() / mm << '\n'
         << "        Position - z (mm)   : " << thePositionChange.z() / mm << '\n'
         << "        Time (ns)           : " << GetGlobalTime() / ns << '\n'
         << "        Proper Time (ns)    : " << theProperTimeChange / ns << '\n'
         << "        Momentum Direct - x : " << theMomentumDirectionChange.x() << '\n'
         << "        Momentum Direct - y : " << theMomentumDirectionChange.y() << '\n'
         << "        Momentum Direct - z : " << theMomentumDirectionChange.z() << '\n'
         << "        Kinetic Energy (MeV): " << theEnergyChange / MeV << '\n'
         << "        Velocity  (/c): " << theVelocityChange / CLHEP::c_light << '\n'
         << "        Polarization - x    : " << thePolarizationChange.x() << '\n'
         << "        Polarization - y    : " << thePolarizationChange.y() << '\n'
         << "        Polarization - z    : " << thePolarizationChange.z() << G4endl;
  G4cout.precision(precision);
  G4cout.flags(flags);
}

// Repairs what it can: a non-unit direction is renormalised (a zero vector is left as it is) and a
// negative energy becomes zero. An earlier time is only reported. The base check always runs
// because it is the left operand of &&.
G4bool G4ParticleChange::CheckIt(const G4Track& track) {
  G4bool itsOK = true;
  if (std::abs(theMomentumDirectionChange.mag() - 1.) > accuracyForWarning) {
    G4Exception("G4ParticleChange::CheckIt()", "TRACK1011", JustWarning,
                "The proposed momentum direction is not a unit vector; it is normalised.");
    if (theMomentumDirectionChange.mag2() > 0.) {
      theMomentumDirectionChange = theMomentumDirectionChange.unit();
    }
    itsOK = false;
  }
  if (theEnergyChange < 0.) {
    G4Exception("G4ParticleChange::CheckIt()", "TRACK1012", JustWarning,
                "The proposed kinetic energy is negative; it is set to zero.");
    theEnergyChange = 0.;
    itsOK = false;
  }
  if (theTimeChange < theLocalTime0) {
    G4Exception("G4ParticleChange::CheckIt()", "TRACK1013", JustWarning,
                "The proposed time is earlier than the track's.");
    itsOK = false;
  }
  return G4VParticleChange::CheckIt(track) && itsOK;
}
