// A direction in space (ignores translation), CLHEP's HepGeom::Vector3D<double>.

#ifndef G4Vector3D_hh
#define G4Vector3D_hh

#include "CLHEP/Geometry/Vector3D.h"

using G4Vector3D = HepGeom::Vector3D<double>;

#endif
