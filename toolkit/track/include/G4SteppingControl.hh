// G4SteppingControl: a process's wish for the rest of the step: NormalCondition, or
// AvoidHitInvocation to keep the step away from the sensitive detector.
#ifndef G4SteppingControl_hh
#define G4SteppingControl_hh

enum G4SteppingControl { NormalCondition, AvoidHitInvocation, Debug };

#endif
