// EmSecondary: one outgoing particle of an electromagnetic interaction, as the samplers return
// it: kinetic energy and unit direction in the lab frame; and the angular helpers the samplers
// share: directions about an axis, and the modified Tsai distribution of the polar angle of a
// particle emitted in a radiative process, f(u) ~ u exp(-a u) + 27 u exp(-3 a u), a = 0.625,
// theta = u m c^2 / E (Tsai, Rev. Mod. Phys. 46 (1974) 815, eq. 3.80, in the approximation of
// the EGS4 report, W.R. Nelson et al., SLAC-265 (1985), sec. 2.7, and of GEANT3's PHYS 211).
#ifndef detail_EmSecondary_hh
#define detail_EmSecondary_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

struct EmSecondary {
  G4double kineticEnergy = 0.;
  G4ThreeVector direction;
};

// The unit vector at polar angle theta and azimuth phi about `axis` (a unit vector).
G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta, G4double phi);

// A direction at polar angle theta and a uniform azimuth around axis.
G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta,
                              CLHEP::HepRandomEngine& engine);

// The polar angle of a particle of total energy E and mass m emitted in a radiative process,
// from the modified Tsai distribution (at most pi).
G4double SampleModifiedTsaiAngle(G4double totalEnergy, G4double mass,
                                 CLHEP::HepRandomEngine& engine);

}  // namespace detail

#endif
