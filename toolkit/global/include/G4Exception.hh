// G4Exception: the one route by which toolkit and application report a problem. It prints a
// banner with origin, code and description; a warning continues, any other severity ends the
// program through std::abort() after the state manager has accepted G4State_Abort. A handler
// registered with G4StateManager may take over the decision (see G4VExceptionHandler).

#ifndef G4Exception_hh
#define G4Exception_hh

#include <sstream>

#include "G4ExceptionSeverity.hh"
#include "G4String.hh"

using G4ExceptionDescription = std::ostringstream;

void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, const char* description);
void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, G4ExceptionDescription& description);
void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, G4ExceptionDescription& description,
                 const char* comments);

#endif
