// AnnihilationSampler: two-photon annihilation of a positron with a free electron at rest
// (W. Heitler, The Quantum Theory of Radiation, 3rd ed. (1954), section 29). In flight, with
// gamma the positron's Lorentz factor, the cross section per electron is
//   sigma = pi r_e^2 / (gamma + 1) [ (gamma^2 + 4 gamma + 1) / (gamma^2 - 1) ln(gamma +
//   sqrt(gamma^2 - 1))
//                                    - (gamma + 3) / sqrt(gamma^2 - 1) ],
// and the fraction eps of the total energy E = T + 2 m c^2 taken by one photon follows
//   S(eps) + S(1 - eps),  S(eps) = -(gamma + 1)^2 + (gamma^2 + 4 gamma + 1) / eps - 1 / eps^2,
// on [eps_min, 1 - eps_min], eps_min = (1 - sqrt((gamma - 1) / (gamma + 1))) / 2; eps is drawn
// from S (from 1/eps, kept with probability eps S(eps) / (gamma^2 + 4 gamma + 1)) and the second
// photon takes the rest of the energy and momentum. At rest: two photons of m c^2, back to back,
// isotropic.
#ifndef detail_AnnihilationSampler_hh
#define detail_AnnihilationSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/EmSecondary.hh"

namespace detail {

struct AnnihilationFinalState {
  EmSecondary photon1;  // kineticEnergy is the photon energy
  EmSecondary photon2;
};

G4double HeitlerCrossSectionPerElectron(G4double positronKineticEnergy);

class AnnihilationSampler {
 public:
  // A positron without kinetic energy annihilates as at rest.
  AnnihilationSampler(G4double positronKineticEnergy, const G4ThreeVector& positronDirection)
      : fKineticEnergy(positronKineticEnergy), fDirection(positronDirection) {}

  AnnihilationFinalState operator()(CLHEP::HepRandomEngine& engine) const;

  static AnnihilationFinalState AtRest(CLHEP::HepRandomEngine& engine);

 private:
  G4double fKineticEnergy;
  G4ThreeVector fDirection;
};

}  // namespace detail

#endif
