// The cylindrical section of G4Tubs as stateless functions: the region rmin <= r <= rmax,
// |z| <= dz, inside the phi wedge from sphi to sphi + dphi. The wedge is the intersection
// (opening up to pi) or the union (beyond pi) of the half-spaces bounded by its two planes.
// Surface ids: 0 -z, 1 +z, 2 outer cylinder, 3 inner cylinder, 4 start plane, 5 end plane.

#ifndef detail_TubsShape_hh
#define detail_TubsShape_hh

#include "G4ThreeVector.hh"
#include "detail/RayIntervals.hh"
#include "geomdefs.hh"

namespace detail {

struct TubsShape {
  TubsShape(double rmin, double rmax, double dz, double sphi, double dphi);

  double rmin, rmax, dz, sphi, dphi;
  bool fullPhi;
  // Unit vectors along the start and end planes and their normals pointing into the wedge.
  G4ThreeVector startDir, endDir, startInward, endInward;

  // Signed distance outside the wedge (<= 0 inside), as the planes see it.
  double WedgeDistance(const G4ThreeVector& p) const;
  // Distance from p to the half-plane of the start or end of the wedge.
  double DistanceToHalfPlane(const G4ThreeVector& p, bool start) const;
};

namespace tubs {

EInside Inside(const TubsShape& s, const G4ThreeVector& p, double halfTolerance);
G4ThreeVector SurfaceNormal(const TubsShape& s, const G4ThreeVector& p, double halfTolerance);
G4ThreeVector NormalOfSurface(const TubsShape& s, int surface, const G4ThreeVector& q);
// parallelMargin: see RayIntervals::HalfSpace (+half tolerance to enter, - to leave).
RayIntervals Intervals(const TubsShape& s, const G4ThreeVector& p, const G4ThreeVector& v,
                       double parallelMargin);
double SafetyToIn(const TubsShape& s, const G4ThreeVector& p);
double SafetyToOut(const TubsShape& s, const G4ThreeVector& p);

}  // namespace tubs
}  // namespace detail

#endif
