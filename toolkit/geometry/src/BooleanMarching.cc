/*
 * Helpers for marching a ray through solids: whether direction v at p goes into a solid (on the
 * surface, against the outward normal), and a minimum step.
 */
#include "detail/BooleanMarching.hh"

#include <algorithm>

#include "G4VSolid.hh"

namespace detail {

bool GoesInto(const G4VSolid& solid, const G4ThreeVector& p, const G4ThreeVector& v) {
  switch (solid.Inside(p)) {
    case kInside:
      return true;
    case kOutside:
      return false;
    default:
      return solid.SurfaceNormal(p).dot(v) < 0;
  }
}

double AtLeastTolerance(double step, double tolerance) {
  return std::max(step, tolerance);
}

}  // namespace detail
