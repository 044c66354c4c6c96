// The header every toolkit and application class includes first: the basic types, G4String,
// the output streams and G4Exception, as Geant4 11's globals.hh provides them.

#ifndef globals_hh
#define globals_hh

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "G4Exception.hh"
#include "G4ExceptionSeverity.hh"
#include "G4String.hh"
#include "G4Types.hh"
#include "G4ios.hh"
#include "templates.hh"

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

#endif
