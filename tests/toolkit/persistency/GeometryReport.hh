// What the toolkit itself knows of a volume tree, printed for gdml_check.py to compare with its
// own reading of the GDML file written from the same tree. Every volume instance is listed
// depth-first in daughter order (replica copies expanded), with the solid it has and the frame
// that solid stands in, in world coordinates; a displaced solid is described by its constituent
// with the displacement taken into the frame, which is what the shape is, however written:
//   instance <depth> <logical volume> <detector or -> <solid> <R row by row> <t>   (mm, rad)
//     with <solid> one of: box hx hy hz | tube rmin rmax dz sphi dphi | trd x1 x2 y1 y2 dz |
//     boolean <cubic volume> <statistical error>
//   placements <number of physvol and replicavol entries>

#ifndef tests_toolkit_persistency_GeometryReport_hh
#define tests_toolkit_persistency_GeometryReport_hh

#include <ostream>

class G4VPhysicalVolume;

void PrintGeometryReport(std::ostream& out, const G4VPhysicalVolume& world);

#endif
