// A Cartesian three-vector (three doubles), CLHEP's Hep3Vector.

#ifndef G4ThreeVector_hh
#define G4ThreeVector_hh

#include "CLHEP/Vector/ThreeVector.h"

using G4ThreeVector = CLHEP::Hep3Vector;

#endif
