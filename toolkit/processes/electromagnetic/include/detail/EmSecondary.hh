// EmSecondary: one outgoing particle of an electromagnetic interaction, as the samplers return
// it: kinetic energy and unit direction in the lab frame.
#ifndef detail_EmSecondary_hh
#define detail_EmSecondary_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

struct EmSecondary {
  G4double kineticEnergy = 0.;
  G4ThreeVector direction;
};

// The unit vector at polar angle acos(cosTheta) and azimuth phi about `axis` (a unit vector).
G4ThreeVector RotatedDirection(G4double cosTheta, G4double phi, const G4ThreeVector& axis);

}  // namespace detail

#endif
