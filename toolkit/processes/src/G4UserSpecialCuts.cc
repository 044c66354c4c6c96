/*
 * Enforces per-volume user limits. PostStepGetPhysicalInteractionLength turns the volume's minimum
 * kinetic energy, maximum track length and maximum time into a step limit. PostStepDoIt then stops
 * the track when this process limits the step.
 */
#include "G4UserSpecialCuts.hh"

#include <algorithm>
#include <cfloat>

#include "G4LogicalVolume.hh"
#include "G4Track.hh"
#include "G4TransportationProcessType.hh"
#include "G4UserLimits.hh"
#include "G4VPhysicalVolume.hh"

G4UserSpecialCuts::G4UserSpecialCuts(const G4String& processName)
    : G4VProcess(processName, fGeneral) {
  SetProcessSubType(USER_SPECIAL_CUTS);
  enableAtRestDoIt = false;
  enableAlongStepDoIt = false;
}

G4double G4UserSpecialCuts::PostStepGetPhysicalInteractionLength(const G4Track& track, G4double,
                                                                 G4ForceCondition* condition) {
  *condition = NotForced;
  G4UserLimits* limits = track.GetVolume()->GetLogicalVolume()->GetUserLimits();
  if (limits == nullptr) return DBL_MAX;
  // A zero length asks for an immediate stop: the energy is at or below the minimum, or the length
  // or time budget is already used up.
  if (track.GetKineticEnergy() <= limits->GetUserMinEkine(track)) return 0.;
  G4double proposed = limits->GetUserMaxTrackLength(track) - track.GetTrackLength();
  if (proposed <= 0.) return 0.;
  const G4double timeLeft = limits->GetUserMaxTime(track) - track.GetGlobalTime();
  if (timeLeft <= 0.) return 0.;
  // A time limit left at DBL_MAX is not multiplied by the velocity. Otherwise time becomes
  // distance: 2 ns left at 100 mm/ns caps the step at 200 mm.
  if (timeLeft < DBL_MAX) proposed = std::min(proposed, timeLeft * track.GetVelocity());
  return proposed;
}

G4VParticleChange* G4UserSpecialCuts::PostStepDoIt(const G4Track& track, const G4Step&) {
  aParticleChange.Initialize(track);
  // All remaining kinetic energy is deposited locally, and the track is halted with fStopButAlive
  // instead of being killed.
  aParticleChange.ProposeEnergy(0.);
  aParticleChange.ProposeLocalEnergyDeposit(track.GetKineticEnergy());
  aParticleChange.ProposeTrackStatus(fStopButAlive);
  return &aParticleChange;
}
