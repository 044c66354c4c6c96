#include "detail/EmSecondary.hh"

#include <algorithm>
#include <cmath>

namespace detail {

G4ThreeVector RotatedDirection(G4double cosTheta, G4double phi, const G4ThreeVector& axis) {
  const G4double sinTheta = std::sqrt(std::max(0., (1. - cosTheta) * (1. + cosTheta)));
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  return direction.rotateUz(axis);
}

}  // namespace detail
