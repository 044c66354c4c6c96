/*
 * Splits a pion-nucleus system into two particles after some nucleons have been removed from the
 * nucleus. The Fermi momenta of the removed nucleons are summed, and the residual of the given
 * mass recoils with the opposite momentum. The remaining four-momentum splits into masses m1 and
 * m2 in its rest frame, either isotropically or as 1 + 3cos^2(theta) about the beam axis. Both
 * particles are then boosted to the lab. It returns false when the remainder is below threshold.
 */
#include "detail/QuasiFreeKnockout.hh"

#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace detail {

namespace {

const G4double kFermiMomentum = 1.37 * hbarc / fermi;  // 270 MeV/c

G4ThreeVector FermiMomentum() {
  // The cube root of a uniform draw fills the Fermi sphere evenly, so the magnitude density goes
  // as p^2 up to kFermiMomentum.
  return kFermiMomentum * std::cbrt(G4UniformRand()) * G4RandomDirection();
}

// Direction with 1 + 3 cos^2(theta) about the axis.
G4ThreeVector PWaveDirection(const G4ThreeVector& axis) {
  G4double cosTheta = 1.;
  for (G4int i = 0; i < 100; ++i) {
    cosTheta = 2. * G4UniformRand() - 1.;
    // This is rejection sampling under an envelope of 4, the maximum of 1 + 3cos^2. About half of
    // the draws are accepted. If all 100 are rejected, the last cosTheta drawn is kept.
    if (4. * G4UniformRand() < 1. + 3. * cosTheta * cosTheta) break;
  }
  const G4double sinTheta = std::sqrt(1. - cosTheta * cosTheta);
  const G4double phi = twopi * G4UniformRand();
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  // A zero axis falls back to z.
  direction.rotateUz(axis.mag2() > 0. ? axis.unit() : G4ThreeVector(0., 0., 1.));
  return direction;
}

}  // namespace

G4bool QuasiFreeKnockout(const G4LorentzVector& total, G4int removed, G4double residualMass,
                         G4double m1, G4double m2, G4bool pWave, KnockoutResult& result) {
  G4ThreeVector cluster;
  for (G4int i = 0; i < removed; ++i) cluster += FermiMomentum();
  // With no residual the pair carries everything.
  const G4ThreeVector recoil = residualMass > 0. ? -cluster : G4ThreeVector();
  result.residual =
      residualMass > 0.
          ? G4LorentzVector(recoil, std::sqrt(recoil.mag2() + residualMass * residualMass))
          : G4LorentzVector();
  const G4LorentzVector system = total - result.residual;
  const G4double W2 = system.m2();
  // Fails when the remainder is too light for m1 + m2, for example when the residual's excitation
  // and recoil take too much energy.
  if (system.e() <= 0. || W2 <= (m1 + m2) * (m1 + m2)) return false;
  const G4double W = std::sqrt(W2);
  // This is the two-body rest-frame energy. Equal masses give e1 = W/2.
  const G4double e1 = (W2 + m1 * m1 - m2 * m2) / (2. * W);
  const G4double p = std::sqrt(std::max(e1 * e1 - m1 * m1, 0.));
  const G4ThreeVector boost = system.boostVector();
  // The beam axis stands for the axis in the pair's frame, which moves nearly along it.
  const G4ThreeVector direction = pWave ? PWaveDirection(total.vect()) : G4RandomDirection();
  result.first = G4LorentzVector(p * direction, e1);
  result.second = G4LorentzVector(-p * direction, W - e1);
  result.first.boost(boost);
  result.second.boost(boost);
  return true;
}

}  // namespace detail
