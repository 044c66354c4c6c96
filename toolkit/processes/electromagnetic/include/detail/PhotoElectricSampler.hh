// PhotoElectricSampler: the final state of photoelectric absorption by one atom. The shell is
// drawn from the shares of PhotoElectricShells among the shells the photon can ionise; the
// photoelectron takes the photon energy less the shell's binding energy, which is deposited
// locally (no fluorescence or Auger electrons are emitted). Its direction follows Sauter's
// K-shell distribution (F. Sauter, Ann. Phys. 403 (1931) 454), in the form
//   dN/dcos(theta) ~ sin^2(theta) / (1 - beta cos(theta))^4
//                    * [1 + gamma (gamma - 1) (gamma - 2) (1 - beta cos(theta)) / 2],
// sampled by rejection from nu / (A + nu)^3, nu = 1 - cos(theta), A = 1 / beta - 1.
#ifndef detail_PhotoElectricSampler_hh
#define detail_PhotoElectricSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/EmSecondary.hh"
#include "detail/PhotoElectricShells.hh"

namespace detail {

struct PhotoElectricFinalState {
  EmSecondary electron;
  G4double localDeposit = 0.;  // binding energy of the vacated shell
};

class PhotoElectricSampler {
 public:
  PhotoElectricSampler(const PhotoElectricShells& shells, G4double photonEnergy,
                       const G4ThreeVector& photonDirection)
      : fShells(shells), fEnergy(photonEnergy), fDirection(photonDirection) {}

  PhotoElectricFinalState operator()(CLHEP::HepRandomEngine& engine) const;

  // cos(theta) of a photoelectron of the given kinetic energy, from Sauter's distribution.
  static G4double SampleSauterCosTheta(G4double kineticEnergy, CLHEP::HepRandomEngine& engine);

 private:
  const PhotoElectricShells& fShells;
  G4double fEnergy;
  G4ThreeVector fDirection;
};

}  // namespace detail

#endif
