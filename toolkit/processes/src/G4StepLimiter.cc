/*
 * Caps each step at the maximum allowed step of the current volume's user limits. It acts only
 * post-step, and its DoIt leaves the track unchanged.
 */
#include "G4StepLimiter.hh"

#include <cfloat>

#include "G4LogicalVolume.hh"
#include "G4Track.hh"
#include "G4TransportationProcessType.hh"
#include "G4UserLimits.hh"
#include "G4VPhysicalVolume.hh"

G4StepLimiter::G4StepLimiter(const G4String& processName) : G4VProcess(processName, fGeneral) {
  SetProcessSubType(STEP_LIMITER);
  enableAtRestDoIt = false;
  enableAlongStepDoIt = false;
}

G4double G4StepLimiter::PostStepGetPhysicalInteractionLength(const G4Track& track, G4double,
                                                             G4ForceCondition* condition) {
  *condition = NotForced;
  G4UserLimits* limits = track.GetVolume()->GetLogicalVolume()->GetUserLimits();
  // A volume without user limits never limits the step.
  if (limits == nullptr) return DBL_MAX;
  // A negative maximum is clamped to zero, which asks for a zero-length step.
  return std::max(limits->GetMaxAllowedStep(track), 0.);
}

G4VParticleChange* G4StepLimiter::PostStepDoIt(const G4Track& track, const G4Step&) {
  // The step was already cut to the limit, so the change only mirrors the track.
  aParticleChange.Initialize(track);
  return &aParticleChange;
}
