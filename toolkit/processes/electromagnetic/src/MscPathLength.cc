/*
 * Converts between true and geometric path lengths for a mean free path that shrinks linearly
 * along the step, lambda(t) = lambda0 (1 - alpha t). The constructor fixes lambda0, alpha and a
 * cap on the true length, and GeometricLength and TrueLength are inverses within that cap. For
 * alpha = 0 and lambda0 = 1 mm, a 1 mm true path maps to 0.632 mm and back.
 */
#include "detail/MscPathLength.hh"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {
// Below this alpha lambda0 the constant-lambda forms are used (they are the limit).
constexpr G4double kConstantLambda = 1e-9;
}  // namespace

MscPathLength::MscPathLength(G4double lambda0, G4double alpha, G4double maxTruePath)
    : fLambda0(lambda0),
      fAlpha(alpha * lambda0 > kConstantLambda ? alpha : 0.),
      fMaxTruePath(maxTruePath) {}

G4double MscPathLength::GeometricLength(G4double truePath) const {
  const G4double t = std::min(truePath, fMaxTruePath);
  if (fAlpha == 0.) return -fLambda0 * std::expm1(-t / fLambda0);
  const G4double al = fAlpha * fLambda0;
  // Past t = 1/alpha the mean free path would be negative. The clamp gives log1p(-1) = -inf and
  // the largest geometric length, lambda0 / (1 + alpha lambda0).
  const G4double t1 = std::min(t, 1. / fAlpha);
  return -fLambda0 * std::expm1((1. + 1. / al) * std::log1p(-fAlpha * t1)) / (1. + al);
}

G4double MscPathLength::TrueLength(G4double geometricPath) const {
  if (geometricPath <= 0.) return 0.;
  G4double t;
  if (fAlpha == 0.) {
    // A finite path cannot reach a geometric length of lambda0 or more, so the cap is returned
    // instead.
    t = geometricPath < fLambda0 ? -fLambda0 * std::log1p(-geometricPath / fLambda0) : fMaxTruePath;
  } else {
    const G4double al = fAlpha * fLambda0;
    const G4double u = geometricPath * (1. + al) / fLambda0;
    // Inverts the expression in GeometricLength; u of one or more means the particle would stop,
    // so t = 1/alpha.
    t = u < 1. ? -std::expm1(al / (1. + al) * std::log1p(-u)) / fAlpha : 1. / fAlpha;
  }
  // The true path is never shorter than the geometric one and never above the cap.
  return std::min(std::max(t, geometricPath), fMaxTruePath);
}

}  // namespace detail
