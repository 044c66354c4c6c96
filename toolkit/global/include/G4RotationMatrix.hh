// A 3x3 rotation, CLHEP's HepRotation.

#ifndef G4RotationMatrix_hh
#define G4RotationMatrix_hh

#include "CLHEP/Vector/Rotation.h"

using G4RotationMatrix = CLHEP::HepRotation;

#endif
