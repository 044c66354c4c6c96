/*
 * Samples the energy fraction eps = E'/E and the angle of a Compton-scattered photon. Candidates
 * come from a mixture of 1/eps and eps densities on [eps0, 1]. Each is rejected against the
 * Klein-Nishina shape and then against the scattering function's Fraction at its momentum
 * transfer. The electron receives the remaining kinetic energy and the momentum balance.
 */
#include "detail/ComptonSampler.hh"

#include <cmath>

#include "G4PhysicalConstants.hh"

namespace detail {
namespace {
// If every trial is rejected, the last candidate's eps and angle are still used.
constexpr int kMaxTrials = 10000;
}

ComptonFinalState ComptonSampler::operator()(CLHEP::HepRandomEngine& engine) const {
  const G4double k = fEnergy / electron_mass_c2;
  const G4double eps0 = 1. / (1. + 2. * k);
  const G4double eps0Squared = eps0 * eps0;
  const G4double logWeight = -std::log(eps0);              // integral of 1/eps
  const G4double linearWeight = 0.5 * (1. - eps0Squared);  // integral of eps
  const G4double wave = fEnergy / hbarc;
  G4double eps = 1.;
  G4double oneMinusCos = 0.;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    // The 1/eps branch is chosen with probability logWeight / (logWeight + linearWeight).
    if (engine.flat() * (logWeight + linearWeight) < logWeight) {
      // eps = eps0^u, which is distributed as 1/eps on [eps0, 1].
      eps = std::exp(-logWeight * engine.flat());
    } else {
      // Draws eps^2 uniformly on [eps0^2, 1], giving a density proportional to eps.
      eps = std::sqrt(eps0Squared + (1. - eps0Squared) * engine.flat());
    }
    // From the Compton relation 1/eps = 1 + k (1 - cos theta).
    oneMinusCos = (1. - eps) / (eps * k);
    const G4double sinSquared = oneMinusCos * (2. - oneMinusCos);
    if (engine.flat() * (1. + eps * eps) > 1. + eps * eps - eps * sinSquared) continue;
    // q = 2 (E / hbar c) sin(theta / 2), sin^2(theta / 2) = (1 - cos(theta)) / 2
    const G4double momentumTransfer = wave * std::sqrt(2. * oneMinusCos);
    if (engine.flat() <= fFunction.Fraction(momentumTransfer)) break;
  }
  ComptonFinalState state;
  state.photon.kineticEnergy = eps * fEnergy;
  state.photon.direction = DirectionAround(fDirection, std::acos(1. - oneMinusCos), engine);
  state.electron.kineticEnergy = fEnergy - state.photon.kineticEnergy;
  const G4ThreeVector electronMomentum =
      fEnergy * fDirection - state.photon.kineticEnergy * state.photon.direction;
  // Falls back to the photon axis when the momentum difference is exactly zero, where unit() is
  // undefined.
  state.electron.direction = electronMomentum.mag2() > 0. ? electronMomentum.unit() : fDirection;
  return state;
}

}  // namespace detail
