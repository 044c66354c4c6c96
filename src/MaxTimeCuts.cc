/*
 * A discrete process that kills any track whose global time reaches a set limit. The step limit
 * turns the time left into a distance at the track's current speed, so the step ends where the
 * limit is reached. The kill step then stops the track. PhysicsOptions sets the limit through
 * SetMaxTime.
 */
#include "MaxTimeCuts.hh"

#include <cfloat>

#include "G4Exception.hh"
#include "G4Track.hh"
#include "G4TransportationProcessType.hh"

MaxTimeCuts::MaxTimeCuts(const G4String& processName) : G4VDiscreteProcess(processName, fGeneral) {
  SetProcessSubType(NEUTRON_KILLER);
}

void MaxTimeCuts::SetMaxTime(G4double time) {
  // The negated test also rejects NaN, and the old limit stays in place.
  if (!(time > 0.0)) {
    G4ExceptionDescription message;
    message << "maximum time " << time / ns << " ns refused: it must be positive; it stays at "
            << fMaxTime / ns << " ns";
    G4Exception("MaxTimeCuts::SetMaxTime()", "MaxTime001", JustWarning, message);
    return;
  }
  fMaxTime = time;
}

G4double MaxTimeCuts::PostStepGetPhysicalInteractionLength(const G4Track& track, G4double,
                                                           G4ForceCondition* condition) {
  *condition = NotForced;
  const G4double timeLeft = fMaxTime - track.GetGlobalTime();
  // A track already past the limit gets a zero-length step, so it is killed at once.
  if (timeLeft <= 0.0) return 0.0;
  const G4double speed = track.GetVelocity();
  // For example, 100 ns left at about 299.8 mm/ns allows about 29980 mm. A track with no speed is
  // never limited.
  return speed > 0.0 ? timeLeft * speed : DBL_MAX;
}

G4VParticleChange* MaxTimeCuts::PostStepDoIt(const G4Track& track, const G4Step&) {
  aParticleChange.Initialize(track);
  aParticleChange.ProposeTrackStatus(fStopAndKill);
  return &aParticleChange;
}

G4double MaxTimeCuts::GetMeanFreePath(const G4Track&, G4double, G4ForceCondition*) {
  return DBL_MAX;
}
