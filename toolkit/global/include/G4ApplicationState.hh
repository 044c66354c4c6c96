// The states of a Geant4 application, driven by the run manager: PreInit until the kernel is
// initialised, Idle between runs, GeomClosed/EventProc during a run, Quit and Abort at the end.
// Commands declare the states in which they may be applied.

#ifndef G4ApplicationState_hh
#define G4ApplicationState_hh

enum G4ApplicationState {
  G4State_PreInit,
  G4State_Init,
  G4State_Idle,
  G4State_GeomClosed,
  G4State_EventProc,
  G4State_Quit,
  G4State_Abort
};

#endif
