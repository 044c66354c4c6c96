/*
 * Samples the photoelectric final state. It picks the shell whose binding energy is deposited
 * locally, gives the rest to the electron, and draws the electron's angle from the Sauter form by
 * rejection.
 */
#include "detail/PhotoElectricSampler.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"

namespace detail {
namespace {
constexpr int kMaxTrials = 1000;
}

PhotoElectricFinalState PhotoElectricSampler::operator()(CLHEP::HepRandomEngine& engine) const {
  G4double binding = 0.;
  // Shells are tried in stored order, skipping those bound above the photon energy. The first
  // shell whose share wins is taken; if none wins, the binding stays 0 and the electron carries
  // all the energy.
  for (std::size_t i = 0; i < fShells.count; ++i) {
    if (fShells.binding[i] > fEnergy) continue;
    if (engine.flat() < fShells.share[i]) {
      binding = fShells.binding[i];
      break;
    }
  }
  PhotoElectricFinalState state;
  state.localDeposit = binding;
  state.electron.kineticEnergy = fEnergy - binding;
  const G4double cosTheta = SampleSauterCosTheta(state.electron.kineticEnergy, engine);
  state.electron.direction = DirectionAround(fDirection, std::acos(cosTheta), engine);
  return state;
}

G4double PhotoElectricSampler::SampleSauterCosTheta(G4double kineticEnergy,
                                                    CLHEP::HepRandomEngine& engine) {
  const G4double gamma = 1. + kineticEnergy / electron_mass_c2;
  const G4double beta = std::sqrt(kineticEnergy * (kineticEnergy + 2. * electron_mass_c2)) /
                        (kineticEnergy + electron_mass_c2);
  if (beta <= 0.) return 2. * engine.flat() - 1.;
  // A = 1 / beta - 1, written without the cancellation at beta -> 1.
  const G4double a = 1. / (beta * gamma * gamma * (1. + beta));
  const G4double b = 0.5 * beta * gamma * (gamma - 1.) * (gamma - 2.);
  // This bounds the acceptance function on nu in [0, 2], because its first factor is at most 2 and
  // 1/(A + nu) is at most 1/A.
  const G4double bound = 2. * (1. / a + std::max(b, 0.));
  const G4double wMax = 2. / (a + 2.);
  G4double nu = 0.;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    // nu / (A + nu)^3 on [0, 2] has the distribution function (nu / (A + nu))^2 / wMax^2.
    const G4double w = std::sqrt(engine.flat()) * wMax;
    nu = a * w / (1. - w);
    if (engine.flat() * bound <= (2. - nu) * (1. / (a + nu) + b)) break;
  }
  // If every trial is rejected, the last proposed nu is used; the clamp keeps cosTheta within [-1,
  // 1].
  return std::clamp(1. - nu, -1., 1.);
}

}  // namespace detail
