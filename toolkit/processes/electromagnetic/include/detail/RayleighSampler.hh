// RayleighSampler: the direction of a Rayleigh-scattered photon (energy unchanged),
//   dN / dcos(theta) ~ (1 + cos^2(theta)) F^2(q, Z),  q = 2 (E / hbar c) sin(theta / 2):
// u = (q a0)^2 is drawn from F^2 by inverting the integral of RayleighFormFactor on
// [0, (2 E a0 / hbar c)^2] (cos(theta) is linear in u) and kept with probability
// (1 + cos^2(theta)) / 2.
#ifndef detail_RayleighSampler_hh
#define detail_RayleighSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/EmSecondary.hh"
#include "detail/RayleighFormFactor.hh"

namespace detail {

class RayleighSampler {
 public:
  RayleighSampler(const RayleighFormFactor& formFactor, G4double photonEnergy,
                  const G4ThreeVector& photonDirection);

  // The scattered photon (kineticEnergy is its energy).
  EmSecondary operator()(CLHEP::HepRandomEngine& engine) const;

 private:
  const RayleighFormFactor& fFormFactor;
  G4double fEnergy;
  G4ThreeVector fDirection;
  G4double fMaxU;         // u at backward scattering
  G4double fMaxIntegral;  // of F^2 / Z^2 up to fMaxU
};

}  // namespace detail

#endif
