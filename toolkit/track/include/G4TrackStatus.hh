// G4TrackStatus: what becomes of a track after a step: it goes on (fAlive), waits at rest for
// an at-rest process (fStopButAlive), ends (fStopAndKill), ends with its secondaries
// (fKillTrackAndSecondaries), goes back to the stack (fSuspend) or to the next event
// (fPostponeToNextEvent).
#ifndef G4TrackStatus_hh
#define G4TrackStatus_hh

enum G4TrackStatus {
  fAlive,
  fStopButAlive,
  fStopAndKill,
  fKillTrackAndSecondaries,
  fSuspend,
  fPostponeToNextEvent
};

#endif
