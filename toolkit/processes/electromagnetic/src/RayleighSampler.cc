/*
 * Samples coherent scattering. It draws u in proportion to the form factor up to its kinematic
 * maximum, maps u to a scattering angle, and keeps the angle with weight (1 + cos^2)/2.
 */
#include "detail/RayleighSampler.hh"

#include <algorithm>

#include "G4PhysicalConstants.hh"

namespace detail {
namespace {
constexpr int kMaxTrials = 1000;
}

RayleighSampler::RayleighSampler(const RayleighFormFactor& formFactor, G4double photonEnergy,
                                 const G4ThreeVector& photonDirection)
    : fFormFactor(formFactor), fEnergy(photonEnergy), fDirection(photonDirection) {
  // u runs from 0 at cosTheta = 1 to fMaxU at cosTheta = -1, which the sampler uses as cosTheta =
  // 1 - 2u/fMaxU.
  const G4double qa0 = 2. * photonEnergy * Bohr_radius / hbarc;
  fMaxU = qa0 * qa0;
  fMaxIntegral = formFactor.Integral(fMaxU);
}

EmSecondary RayleighSampler::operator()(CLHEP::HepRandomEngine& engine) const {
  G4double cosTheta = 1.;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const G4double u = fFormFactor.InverseIntegral(engine.flat() * fMaxIntegral);
    cosTheta = std::clamp(1. - 2. * u / fMaxU, -1., 1.);
    if (2. * engine.flat() <= 1. + cosTheta * cosTheta) break;
  }
  return {fEnergy, DirectionAround(fDirection, std::acos(cosTheta), engine)};
}

}  // namespace detail
