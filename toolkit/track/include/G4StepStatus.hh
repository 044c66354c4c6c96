// G4StepStatus: what limited a step, stored in its post-step point: the world's or another
// volume's boundary, an at-rest, along-step or post-step process, a user limit, an exclusively
// forced process, or nothing yet (fUndefined, the state of a fresh track).
#ifndef G4StepStatus_hh
#define G4StepStatus_hh

enum G4StepStatus {
  fWorldBoundary,
  fGeomBoundary,
  fAtRestDoItProc,
  fAlongStepDoItProc,
  fPostStepDoItProc,
  fUserDefinedLimit,
  fExclusivelyForcedProc,
  fUndefined
};

#endif
