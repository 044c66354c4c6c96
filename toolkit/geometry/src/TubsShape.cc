/*
 * Geometry of a cylindrical section, possibly hollow and cut to a phi wedge. The constructor
 * caches each phi plane's direction and inward normal. The tubs functions combine signed distances
 * to the z planes, the radii and the wedge, using max or min, so a positive result means outside.
 * Intervals intersects one interval set per bounding surface, each tagged with a surface index
 * from 0 to 5 that NormalOfSurface maps back to a normal.
 */
#include "detail/TubsShape.hh"

#include <algorithm>
#include <cmath>

namespace detail {

TubsShape::TubsShape(double rmin_, double rmax_, double dz_, double sphi_, double dphi_)
    : rmin(rmin_), rmax(rmax_), dz(dz_), sphi(sphi_), dphi(dphi_) {
  // A wedge of 2 pi or more has no phi planes, so every wedge test below is skipped.
  fullPhi = dphi >= 2 * M_PI;
  const double ephi = sphi + dphi;
  startDir.set(std::cos(sphi), std::sin(sphi), 0);
  endDir.set(std::cos(ephi), std::sin(ephi), 0);
  // These are the start direction turned +90 degrees and the end direction turned -90 degrees. A
  // positive dot product with them counts as the inside of each plane.
  startInward.set(-std::sin(sphi), std::cos(sphi), 0);
  endInward.set(std::sin(ephi), -std::cos(ephi), 0);
}

double TubsShape::WedgeDistance(const G4ThreeVector& p) const {
  if (fullPhi) return -kInfinity;
  const double ds = -startInward.dot(p), de = -endInward.dot(p);
  // Up to pi the wedge is the intersection of both half-planes, so the larger outside distance
  // counts. Beyond pi it is their union, so the smaller one does.
  return (dphi <= M_PI) ? std::max(ds, de) : std::min(ds, de);
}

double TubsShape::DistanceToHalfPlane(const G4ThreeVector& p, bool start) const {
  const G4ThreeVector& along = start ? startDir : endDir;
  const G4ThreeVector& inward = start ? startInward : endInward;
  // In front of the axis the distance is to the plane. Behind it, the nearest point of the
  // half-plane is on the axis, at distance perp.
  if (p.x() * along.x() + p.y() * along.y() >= 0) return std::fabs(inward.dot(p));
  return p.perp();
}

namespace tubs {

namespace {
double RadialDistance(const TubsShape& s, double r) {
  double d = r - s.rmax;
  if (s.rmin > 0) d = std::max(d, s.rmin - r);
  return d;
}
}  // namespace

EInside Inside(const TubsShape& s, const G4ThreeVector& p, double halfTolerance) {
  const double dist =
      std::max({std::fabs(p.z()) - s.dz, RadialDistance(s, p.perp()), s.WedgeDistance(p)});
  if (dist > halfTolerance) return kOutside;
  return (dist > -halfTolerance) ? kSurface : kInside;
}

G4ThreeVector NormalOfSurface(const TubsShape& s, int surface, const G4ThreeVector& q) {
  const double r = q.perp();
  // On the axis r is zero, so the start direction stands in for the radial one.
  const G4ThreeVector radial = (r > 0) ? G4ThreeVector(q.x() / r, q.y() / r, 0) : s.startDir;
  switch (surface) {
    case 0:
      return G4ThreeVector(0, 0, -1);
    case 1:
      return G4ThreeVector(0, 0, 1);
    case 2:
      return radial;
    case 3:
      return -radial;
    case 4:
      return -s.startInward;
    default:
      return -s.endInward;
  }
}

G4ThreeVector SurfaceNormal(const TubsShape& s, const G4ThreeVector& p, double halfTolerance) {
  const double r = p.perp();
  double distances[6] = {std::fabs(p.z() + s.dz),
                         std::fabs(p.z() - s.dz),
                         std::fabs(r - s.rmax),
                         kInfinity,
                         kInfinity,
                         kInfinity};
  if (s.rmin > 0) distances[3] = std::fabs(r - s.rmin);
  if (!s.fullPhi) {
    distances[4] = s.DistanceToHalfPlane(p, true);
    distances[5] = s.DistanceToHalfPlane(p, false);
  }
  G4ThreeVector sum;
  int count = 0, nearest = 0;
  for (int i = 0; i < 6; ++i) {
    if (distances[i] <= halfTolerance) {
      sum += NormalOfSurface(s, i, p);
      ++count;
    }
    if (distances[i] < distances[nearest]) nearest = i;
  }
  if (count == 0) return NormalOfSurface(s, nearest, p);
  // Several surfaces within tolerance, as at an edge, give the normalised sum of their normals.
  return (count == 1) ? sum : sum.unit();
}

RayIntervals Intervals(const TubsShape& s, const G4ThreeVector& p, const G4ThreeVector& v,
                       double parallelMargin) {
  RayIntervals result =
      RayIntervals::HalfSpace(s.dz + p.z(), v.z(), 0, parallelMargin)
          .Intersect(RayIntervals::HalfSpace(s.dz - p.z(), -v.z(), 1, parallelMargin))
          .Intersect(RayIntervals::InsideCylinder(p, v, s.rmax, 2));
  if (s.rmin > 0) result = result.Intersect(RayIntervals::OutsideCylinder(p, v, s.rmin, 3));
  if (!s.fullPhi) {
    const RayIntervals start =
        RayIntervals::HalfSpace(s.startInward.dot(p), s.startInward.dot(v), 4, parallelMargin);
    const RayIntervals end =
        RayIntervals::HalfSpace(s.endInward.dot(p), s.endInward.dot(v), 5, parallelMargin);
    result = result.Intersect(s.dphi <= M_PI ? start.Intersect(end) : start.Unite(end));
  }
  return result;
}

double SafetyToIn(const TubsShape& s, const G4ThreeVector& p) {
  double safety = std::max(std::fabs(p.z()) - s.dz, RadialDistance(s, p.perp()));
  if (!s.fullPhi && s.WedgeDistance(p) > 0) {
    safety =
        std::max(safety, std::min(s.DistanceToHalfPlane(p, true), s.DistanceToHalfPlane(p, false)));
  }
  return std::max(0., safety);
}

double SafetyToOut(const TubsShape& s, const G4ThreeVector& p) {
  double safety = std::min(s.dz - std::fabs(p.z()), -RadialDistance(s, p.perp()));
  if (!s.fullPhi) {
    safety = std::min({safety, s.DistanceToHalfPlane(p, true), s.DistanceToHalfPlane(p, false)});
  }
  return std::max(0., safety);
}

}  // namespace tubs
}  // namespace detail
