// Severities of a G4Exception. JustWarning prints and continues; the others end the program
// unless an exception handler registered with G4StateManager decides otherwise.

#ifndef G4ExceptionSeverity_hh
#define G4ExceptionSeverity_hh

enum G4ExceptionSeverity {
  FatalException,
  FatalErrorInArgument,
  RunMustBeAborted,
  EventMustBeAborted,
  JustWarning
};

#endif
