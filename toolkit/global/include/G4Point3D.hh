// A point in space (transforms with translation), CLHEP's HepGeom::Point3D<double>.

#ifndef G4Point3D_hh
#define G4Point3D_hh

#include "CLHEP/Geometry/Point3D.h"

using G4Point3D = HepGeom::Point3D<double>;

#endif
