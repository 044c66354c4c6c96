// A plane a*x + b*y + c*z + d = 0, CLHEP's HepGeom::Plane3D<double>.

#ifndef G4Plane3D_hh
#define G4Plane3D_hh

#include "CLHEP/Geometry/Plane3D.h"

using G4Plane3D = HepGeom::Plane3D<double>;

#endif
