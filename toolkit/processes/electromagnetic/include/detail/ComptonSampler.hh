// ComptonSampler: the final state of Compton scattering on an atom. The scattered photon's
// energy fraction eps = E' / E is drawn from the Klein-Nishina distribution by the composition
// and rejection method of Butcher and Messel (Nucl. Phys. 20 (1960) 15): eps from 1/eps or eps
// on [1 / (1 + 2k), 1], kept with probability 1 - eps sin^2(theta) / (1 + eps^2); then kept with
// probability S(q, Z) / Z, the binding suppression of ComptonScatteringFunction. The electron
// takes the rest of the energy and the momentum (binding energy neglected: energy and momentum
// are conserved exactly for a free electron at rest).
#ifndef detail_ComptonSampler_hh
#define detail_ComptonSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/ComptonScatteringFunction.hh"
#include "detail/EmSecondary.hh"

namespace detail {

struct ComptonFinalState {
  EmSecondary photon;  // kineticEnergy is the photon energy
  EmSecondary electron;
};

class ComptonSampler {
 public:
  ComptonSampler(const ComptonScatteringFunction& function, G4double photonEnergy,
                 const G4ThreeVector& photonDirection)
      : fFunction(function), fEnergy(photonEnergy), fDirection(photonDirection) {}

  ComptonFinalState operator()(CLHEP::HepRandomEngine& engine) const;

 private:
  const ComptonScatteringFunction& fFunction;
  G4double fEnergy;
  G4ThreeVector fDirection;
};

}  // namespace detail

#endif
