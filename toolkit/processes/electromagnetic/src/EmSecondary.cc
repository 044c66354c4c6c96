/*
 * Builds unit directions at a polar angle about an axis, with the azimuth either given or drawn
 * uniformly. It also samples a polar angle from a two-term modified Tsai distribution scaled by
 * mass over total energy.
 */
#include "detail/EmSecondary.hh"

#include <cmath>

#include "G4PhysicalConstants.hh"

namespace detail {

namespace {
constexpr G4double kTsaiA = 0.625;
constexpr G4int kMaxAngleTrials = 100;
}  // namespace

G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta, G4double phi) {
  const G4double sinTheta = std::sin(theta);
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), std::cos(theta));
  // rotateUz maps the local z axis onto the given axis.
  return direction.rotateUz(axis);
}

G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta,
                              CLHEP::HepRandomEngine& engine) {
  return DirectionAround(axis, theta, twopi * engine.flat());
}

G4double SampleModifiedTsaiAngle(G4double totalEnergy, G4double mass,
                                 CLHEP::HepRandomEngine& engine) {
  // The two terms carry weights 1/a^2 and 27/(9 a^2): one in four draws comes from the first.
  const G4double a = engine.flat() < 0.25 ? kTsaiA : 3. * kTsaiA;
  const G4double scale = mass / totalEnergy;
  for (G4int trial = 0; trial < kMaxAngleTrials; ++trial) {
    // -ln(u1 u2) is a Gamma(2) draw, so theta has density proportional to theta exp(-a theta /
    // scale); for scale = 0.1 and a = 0.625 the mean is 0.32 rad.
    const G4double theta = -std::log(engine.flat() * engine.flat()) / a * scale;
    if (theta <= pi) return theta;
  }
  // If every draw exceeds pi, returns the scale itself.
  return scale;
}

}  // namespace detail
