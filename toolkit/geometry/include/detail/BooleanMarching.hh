// Helpers of the Boolean solids, which find their distances by stepping along the ray from
// one constituent surface to the next. GoesInto decides on which side of a constituent the ray
// continues from a point on its surface; NoProgress guards the marching against loops.

#ifndef detail_BooleanMarching_hh
#define detail_BooleanMarching_hh

#include "G4ThreeVector.hh"

class G4VSolid;

namespace detail {

// Whether the ray from p along v runs (immediately) through the interior of the solid: true
// inside, false outside, and on the surface true when v points against the outward normal.
bool GoesInto(const G4VSolid& solid, const G4ThreeVector& p, const G4ThreeVector& v);

// The largest number of constituent surfaces a Boolean distance crosses before giving up.
constexpr int kMaxBooleanSteps = 10000;

// A step of at least the surface tolerance, so that a marching loop always advances.
double AtLeastTolerance(double step, double tolerance);

}  // namespace detail

#endif
