// The Geant4 release whose interfaces this toolkit reproduces, for code that tests it at
// compile time ("#if G4VERSION_NUMBER >= 1100").

#ifndef G4Version_hh
#define G4Version_hh

#include "G4String.hh"

#define G4VERSION_NUMBER 1120
#define G4VERSION_TAG "$Name: geant4-11-02 (bundled toolkit) $"

static const G4String G4Version = G4VERSION_TAG;
static const G4String G4Date = "(bundled toolkit)";

#endif
