#include "detail/BremsstrahlungSampler.hh"

#include <cmath>

#include "G4PhysicalConstants.hh"

namespace detail {

namespace {
constexpr G4double kTsaiA = 0.625;
constexpr G4int kMaxAngleTrials = 100;
}  // namespace

G4double SampleModifiedTsaiAngle(G4double totalEnergy, G4double mass,
                                 CLHEP::HepRandomEngine& engine) {
  // The two terms carry weights 1/a^2 and 27/(9 a^2): one in four draws comes from the first.
  const G4double a = engine.flat() < 0.25 ? kTsaiA : 3. * kTsaiA;
  const G4double scale = mass / totalEnergy;
  for (G4int trial = 0; trial < kMaxAngleTrials; ++trial) {
    const G4double theta = -std::log(engine.flat() * engine.flat()) / a * scale;
    if (theta <= pi) return theta;
  }
  return scale;
}

G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta,
                              CLHEP::HepRandomEngine& engine) {
  const G4double phi = twopi * engine.flat();
  const G4double sinTheta = std::sin(theta);
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), std::cos(theta));
  return direction.rotateUz(axis);
}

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
