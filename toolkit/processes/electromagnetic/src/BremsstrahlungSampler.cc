/*
 * Samples one bremsstrahlung emission. The photon energy k comes from the spectrum sampler and its
 * direction from a modified-Tsai angle about the projectile. The projectile keeps T - k with the
 * direction of p - k, and is returned unchanged when no photon is drawn.
 */
#include "detail/BremsstrahlungSampler.hh"

#include <cmath>

namespace detail {

RadiativeFinalState BremsstrahlungSampler::operator()(G4double kineticEnergy,
                                                      const G4ThreeVector& direction,
                                                      CLHEP::HepRandomEngine& engine) const {
  RadiativeFinalState state;
  state.primaryKineticEnergy = kineticEnergy;
  state.primaryDirection = direction;
  const G4double k = fSpectrum(kineticEnergy, engine);
  if (!(k > 0.)) return state;
  const G4double totalEnergy = kineticEnergy + fMass;
  state.photonEnergy = k;
  state.photonDirection =
      DirectionAround(direction, SampleModifiedTsaiAngle(totalEnergy, fMass, engine), engine);
  const G4double momentum = std::sqrt(kineticEnergy * (kineticEnergy + 2. * fMass));
  const G4ThreeVector remaining = momentum * direction - k * state.photonDirection;
  state.primaryKineticEnergy = kineticEnergy - k;
  state.primaryDirection = remaining.unit();
  return state;
}

}  // namespace detail
