// A convex solid bounded by six planes (box, trapezoid): the point and ray queries written
// once as stateless functions of the planes. Each plane is its outward unit normal n and its
// distance d from the origin; a point p lies inside when n.p - d <= 0 for every plane.
// Surface ids 0 to 5 are the planes in the order -x, +x, -y, +y, -z, +z.

#ifndef detail_ConvexPlanes_hh
#define detail_ConvexPlanes_hh

#include <array>

#include "G4ThreeVector.hh"
#include "detail/RayIntervals.hh"
#include "geomdefs.hh"

namespace detail {

struct Plane {
  G4ThreeVector n;
  double d;
  double Distance(const G4ThreeVector& p) const { return n.dot(p) - d; }
};

using SixPlanes = std::array<Plane, 6>;

namespace convex {

// The largest signed distance to the planes: > 0 outside, < 0 inside.
double MaxDistance(const SixPlanes& planes, const G4ThreeVector& p);
EInside Inside(const SixPlanes& planes, const G4ThreeVector& p, double halfTolerance);
G4ThreeVector SurfaceNormal(const SixPlanes& planes, const G4ThreeVector& p, double halfTolerance);
// parallelMargin: see RayIntervals::HalfSpace (+half tolerance to enter, - to leave).
RayIntervals Intervals(const SixPlanes& planes, const G4ThreeVector& p, const G4ThreeVector& v,
                       double parallelMargin);
double SafetyToIn(const SixPlanes& planes, const G4ThreeVector& p);
double SafetyToOut(const SixPlanes& planes, const G4ThreeVector& p);
double DistanceToOut(const SixPlanes& planes, const G4ThreeVector& p, const G4ThreeVector& v,
                     double halfTolerance, bool calcNorm, bool* validNorm, G4ThreeVector* n);

}  // namespace convex
}  // namespace detail

#endif
