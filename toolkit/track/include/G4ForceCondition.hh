// G4ForceCondition: how a process asks to take part in a step, answered from its post-step or
// at-rest interaction length: not at all, always (Forced), only when it wins the step
// (NotForced), alone (ExclusivelyForced), or even after the track has been killed
// (StronglyForced). Conditionally is kept for the old interface and not supported.
#ifndef G4ForceCondition_hh
#define G4ForceCondition_hh

enum G4ForceCondition {
  InActivated,
  Forced,
  NotForced,
  Conditionally,
  ExclusivelyForced,
  StronglyForced
};

#endif
