// The edges of a solid as polylines in its own frame, for wireframe pictures: the twelve edges
// of a box or trapezoid, the circles or arcs of a tube's ends (with the radial and long edges
// of a phi segment), a displaced solid's edges moved with it. A Boolean solid's edges are its
// constituents' edges where they lie on the Boolean's own surface (each edge is cut into short
// pieces, and a piece is kept when its middle is on the surface), so a subtracted hole shows
// its rim and a union hides the edges inside; the curves where two constituents' faces meet
// are not drawn. A solid of another type is drawn as its bounding box.

#ifndef detail_SolidEdges_hh
#define detail_SolidEdges_hh

#include <vector>

#include "G4ThreeVector.hh"
#include "G4Transform3D.hh"
#include "globals.hh"

class G4VSolid;

namespace detail {

using Polyline3D = std::vector<G4ThreeVector>;

std::vector<Polyline3D> SolidEdges(const G4VSolid& solid, G4int segmentsPerCircle);
// The edges of the solid placed by the transformation.
std::vector<Polyline3D> SolidEdges(const G4VSolid& solid, G4int segmentsPerCircle,
                                   const G4Transform3D& placement);

}  // namespace detail

#endif
