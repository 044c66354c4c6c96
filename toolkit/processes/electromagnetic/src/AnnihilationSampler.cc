/*
 * Samples the two photons of positron annihilation on an electron at rest. In flight, the first
 * photon's share eps of T + 2 m_e c^2 is drawn from Heitler's spectrum, and the photon angles
 * follow from momentum balance. At rest, the result is two back-to-back photons of m_e c^2 each.
 * HeitlerCrossSectionPerElectron gives the matching in-flight cross section.
 */
#include "detail/AnnihilationSampler.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"

namespace detail {
namespace {
constexpr int kMaxTrials = 1000;
}

G4double HeitlerCrossSectionPerElectron(G4double positronKineticEnergy) {
  const G4double gamma = 1. + positronKineticEnergy / electron_mass_c2;
  const G4double gamma2 = gamma * gamma;
  const G4double root = std::sqrt(gamma2 - 1.);
  return pi * classic_electr_radius * classic_electr_radius / (gamma + 1.) *
         ((gamma2 + 4. * gamma + 1.) / (gamma2 - 1.) * std::log(gamma + root) -
          (gamma + 3.) / root);
}

AnnihilationFinalState AnnihilationSampler::operator()(CLHEP::HepRandomEngine& engine) const {
  if (fKineticEnergy <= 0.) return AtRest(engine);
  const G4double gamma = 1. + fKineticEnergy / electron_mass_c2;
  const G4double total = fKineticEnergy + 2. * electron_mass_c2;
  // E.g. T = m_e c^2 (gamma = 2) gives epsMin = 0.211 and epsMax = 0.789.
  const G4double epsMin = 0.5 * (1. - std::sqrt((gamma - 1.) / (gamma + 1.)));
  const G4double epsMax = 1. - epsMin;
  const G4double logRange = std::log(epsMax / epsMin);
  const G4double c = gamma * gamma + 4. * gamma + 1.;
  const G4double d = (gamma + 1.) * (gamma + 1.);
  G4double eps = 0.5;
  // eps is drawn from 1/eps and kept with probability (c - eps d - 1/eps) / c, which is 6.5 / 13 =
  // 0.5 at gamma = 2 and eps = 0.5; after kMaxTrials rejections the last eps drawn is used.
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    eps = epsMin * std::exp(logRange * engine.flat());
    if (engine.flat() * c <= c - eps * d - 1. / eps) break;
  }
  const G4double momentum = std::sqrt(fKineticEnergy * (fKineticEnergy + 2. * electron_mass_c2));
  const G4double energy1 = eps * total;
  const G4double energy2 = total - energy1;
  // |p - k1| = k2 fixes the angle of the first photon to the positron.
  const G4double cosTheta = std::clamp(
      (momentum * momentum + energy1 * energy1 - energy2 * energy2) / (2. * momentum * energy1),
      -1., 1.);
  AnnihilationFinalState state;
  state.photon1.kineticEnergy = energy1;
  state.photon1.direction = DirectionAround(fDirection, std::acos(cosTheta), engine);
  state.photon2.kineticEnergy = energy2;
  // The second photon's direction is that of p - k1; its energy is already fixed as total -
  // energy1.
  const G4ThreeVector rest = momentum * fDirection - energy1 * state.photon1.direction;
  state.photon2.direction = rest.unit();
  return state;
}

AnnihilationFinalState AnnihilationSampler::AtRest(CLHEP::HepRandomEngine& engine) {
  // Uniform cos theta makes the first photon isotropic.
  const G4double cosTheta = 2. * engine.flat() - 1.;
  const G4ThreeVector direction =
      DirectionAround(G4ThreeVector(0., 0., 1.), std::acos(cosTheta), engine);
  AnnihilationFinalState state;
  state.photon1 = {electron_mass_c2, direction};
  state.photon2 = {electron_mass_c2, -direction};
  return state;
}

}  // namespace detail
