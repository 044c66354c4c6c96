// A Cartesian two-vector, CLHEP's Hep2Vector.

#ifndef G4TwoVector_hh
#define G4TwoVector_hh

#include "CLHEP/Vector/TwoVector.h"

using G4TwoVector = CLHEP::Hep2Vector;

#endif
