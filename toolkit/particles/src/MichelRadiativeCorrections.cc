/*
 * Samples the reduced energy x and the angle cosine of a muon-decay electron from a density that
 * adds first-order corrections in alpha/2pi to the lowest-order spectrum. The constructor fixes
 * omega, the lower energy end x0 and an upper bound on the density. Sample then uses these for
 * rejection sampling.
 */
#include "detail/MichelRadiativeCorrections.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "Randomize.hh"

namespace detail {
namespace {
const G4double kAlphaOver2Pi = fine_structure_const / twopi;
constexpr G4int kMaxTrials = 1000;
constexpr G4int kBoundGridPoints = 4000;
// The density is smooth on the grid's scale; the margin covers what lies between its points.
constexpr G4double kBoundMargin = 1.05;
}  // namespace

MichelRadiativeCorrections::MichelRadiativeCorrections(G4double muonMass, G4double electronMass)
    : muonMass_(muonMass),
      omega_(std::log(muonMass / electronMass)),
      x0_(2.0 * muonMass * electronMass / (muonMass * muonMass + electronMass * electronMass)) {
  // The density is linear in P*cosTheta, so for |P| at most 1 its maximum at each x lies at
  // P*cosTheta = +1 or -1. Scanning both ends over the grid therefore bounds every draw.
  for (G4int i = 0; i < kBoundGridPoints; ++i) {
    const G4double x = x0_ + (1.0 - x0_) * i / kBoundGridPoints;
    densityBound_ = std::max({densityBound_, Density(x, 1.0, 1.0), Density(x, -1.0, 1.0)});
  }
  densityBound_ *= kBoundMargin;
}

G4double MichelRadiativeCorrections::Dilogarithm(G4double x) {
  // Any argument at or above 1 gets Li2(1). The series is used only for x up to 1/2, where each
  // term is at most half the previous one.
  if (x >= 1.0) return pi * pi / 6.0;
  // Li2(x) = pi^2/6 - ln x ln(1 - x) - Li2(1 - x) keeps the series argument at most 1/2.
  if (x > 0.5) return pi * pi / 6.0 - std::log(x) * std::log1p(-x) - Dilogarithm(1.0 - x);
  G4double sum = 0.0;
  G4double power = x;
  for (G4int n = 1; n < 60 && power > 1e-18 * n * n; ++n) {
    sum += power / (n * n);
    power *= x;
  }
  return sum;
}

G4double MichelRadiativeCorrections::R(G4double x) const {
  const G4double lnx = std::log(x);
  const G4double ln1x = std::log1p(-x);
  return 2.0 * Dilogarithm(x) - pi * pi / 3.0 - 2.0 + omega_ * (1.5 + 2.0 * (ln1x - lnx)) -
         lnx * (2.0 * lnx - 1.0) + (3.0 * lnx - 1.0 - 1.0 / x) * ln1x;
}

G4double MichelRadiativeCorrections::Isotropic(G4double x) const {
  const G4double lnx = std::log(x);
  return (6.0 - 4.0 * x) * R(x) + (6.0 - 6.0 * x) * lnx +
         (1.0 - x) / (3.0 * x * x) *
             ((5.0 + 17.0 * x - 34.0 * x * x) * (omega_ + lnx) - 22.0 * x + 34.0 * x * x);
}

G4double MichelRadiativeCorrections::Anisotropic(G4double x) const {
  const G4double lnx = std::log(x);
  const G4double ln1x = std::log1p(-x);
  return (2.0 - 4.0 * x) * R(x) + (2.0 - 6.0 * x) * lnx -
         (1.0 - x) / (3.0 * x * x) *
             ((1.0 + x + 34.0 * x * x) * (omega_ + lnx) + 3.0 - 7.0 * x - 32.0 * x * x +
              4.0 * (1.0 - x) * (1.0 - x) / x * ln1x);
}

G4double MichelRadiativeCorrections::Density(G4double x, G4double cosTheta, G4double P) const {
  if (x <= 0.0 || x >= 1.0) return 0.0;
  const G4double isotropic = (3.0 - 2.0 * x) + kAlphaOver2Pi * Isotropic(x);
  const G4double anisotropic = (2.0 * x - 1.0) - kAlphaOver2Pi * Anisotropic(x);
  // Negative values from the correction terms are clamped to zero, so the result can act as a
  // sampling weight.
  return std::max(0.0, x * x * (isotropic + P * cosTheta * anisotropic));
}

G4bool MichelRadiativeCorrections::Sample(G4double P, G4double& x, G4double& cosTheta) const {
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    x = x0_ + (1.0 - x0_) * G4UniformRand();
    cosTheta = 2.0 * G4UniformRand() - 1.0;
    // Accepts with probability Density/densityBound_. After kMaxTrials rejections it returns
    // false, with x and cosTheta holding the last rejected draw.
    if (densityBound_ * G4UniformRand() < Density(x, cosTheta, P)) return true;
  }
  return false;
}

}  // namespace detail
