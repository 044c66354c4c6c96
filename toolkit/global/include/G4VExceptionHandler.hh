// Base of the objects that decide what a G4Exception does. A handler registers itself with
// G4StateManager when constructed; Notify() prints the report and returns true when the
// program must be aborted.

#ifndef G4VExceptionHandler_hh
#define G4VExceptionHandler_hh

#include "G4ExceptionSeverity.hh"
#include "G4Types.hh"

class G4VExceptionHandler {
 public:
  G4VExceptionHandler();
  virtual ~G4VExceptionHandler();

  G4VExceptionHandler(const G4VExceptionHandler&) = delete;
  G4VExceptionHandler& operator=(const G4VExceptionHandler&) = delete;

  G4bool operator==(const G4VExceptionHandler& right) const { return this == &right; }
  G4bool operator!=(const G4VExceptionHandler& right) const { return this != &right; }

  virtual G4bool Notify(const char* originOfException, const char* exceptionCode,
                        G4ExceptionSeverity severity, const char* description) = 0;
};

#endif
