#include "detail/ConvexPlanes.hh"

#include <algorithm>
#include <cmath>

namespace detail::convex {

double MaxDistance(const SixPlanes& planes, const G4ThreeVector& p) {
  double dist = -kInfinity;
  for (const Plane& plane : planes) dist = std::max(dist, plane.Distance(p));
  return dist;
}

EInside Inside(const SixPlanes& planes, const G4ThreeVector& p, double halfTolerance) {
  const double dist = MaxDistance(planes, p);
  if (dist > halfTolerance) return kOutside;
  return (dist > -halfTolerance) ? kSurface : kInside;
}

G4ThreeVector SurfaceNormal(const SixPlanes& planes, const G4ThreeVector& p, double halfTolerance) {
  // On an edge or corner the normals of all faces touched are averaged; off the surface the
  // normal of the nearest (most violated) plane is returned.
  G4ThreeVector sum;
  int count = 0;
  const Plane* nearest = &planes[0];
  for (const Plane& plane : planes) {
    const double dist = plane.Distance(p);
    if (std::fabs(dist) <= halfTolerance) {
      sum += plane.n;
      ++count;
    }
    if (dist > nearest->Distance(p)) nearest = &plane;
  }
  if (count == 0) return nearest->n;
  return (count == 1) ? sum : sum.unit();
}

RayIntervals Intervals(const SixPlanes& planes, const G4ThreeVector& p, const G4ThreeVector& v,
                       double parallelMargin) {
  // A convex solid holds one piece of the line: from the last plane entered to the first left
  // (the half-space intersection written out, as the navigator calls it for every daughter).
  double t0 = -kInfinity, t1 = kInfinity;
  int entered = -1, left = -1;
  for (int i = 0; i < 6; ++i) {
    const double s = -planes[i].Distance(p), w = -planes[i].n.dot(v);
    if (w > 0) {
      if (-s / w > t0) {
        t0 = -s / w;
        entered = i;
      }
    } else if (w < 0) {
      if (-s / w < t1) {
        t1 = -s / w;
        left = i;
      }
    } else if (s < parallelMargin) {
      return RayIntervals::None();
    }
  }
  return RayIntervals::Piece(t0, t1, entered, left);
}

double SafetyToIn(const SixPlanes& planes, const G4ThreeVector& p) {
  return std::max(0., MaxDistance(planes, p));
}

double SafetyToOut(const SixPlanes& planes, const G4ThreeVector& p) {
  return std::max(0., -MaxDistance(planes, p));
}

double DistanceToOut(const SixPlanes& planes, const G4ThreeVector& p, const G4ThreeVector& v,
                     double halfTolerance, bool calcNorm, bool* validNorm, G4ThreeVector* n) {
  int surface = -1;
  const double dist = Intervals(planes, p, v, -halfTolerance).ExitDistance(halfTolerance, &surface);
  if (calcNorm) {
    if (validNorm != nullptr) *validNorm = true;
    if (n != nullptr)
      *n = (surface >= 0) ? planes[surface].n : SurfaceNormal(planes, p, halfTolerance);
  }
  return dist;
}

}  // namespace detail::convex
