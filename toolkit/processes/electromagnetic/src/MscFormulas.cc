#include "detail/MscFormulas.hh"

#include <cmath>

#include "G4SystemOfUnits.hh"

namespace detail {

G4double MeanCosTheta(G4double truePath, G4double lambda0, G4double alpha) {
  if (alpha * truePath >= 1.) return 0.;  // the particle stops within the step
  // integral of ds / (lambda0 (1 - alpha s)) = -ln(1 - alpha t) / (alpha lambda0).
  const G4double paths =
      alpha > 0. ? -std::log1p(-alpha * truePath) / (alpha * lambda0) : truePath / lambda0;
  return std::exp(-paths);
}

LateralMoments LewisLateralMoments(G4double tau, G4double lambda1, G4double kappa) {
  // With <cos theta> = exp(-tau) and <P2(cos theta)> = exp(-kappa tau), Lewis' equations
  // d<r.u>/dt = <sin^2 theta> - <r.u>/lambda1 and d<r^2>/dt = 2 <r.u> integrate to
  // <r.u> = 2/3 lambda1 G(tau) and <r^2> = 4/3 lambda1^2 B(tau) below. Isotropic scattering has
  // kappa = 1, where the closed forms are 0/0: it is kept a little away from it.
  if (std::abs(kappa - 1.) < 1e-3) kappa = 1. + std::copysign(1e-3, kappa - 1.);
  const G4double e1 = -std::expm1(-tau);          // 1 - exp(-tau)
  const G4double ek = -std::expm1(-kappa * tau);  // 1 - exp(-kappa tau)
  G4double G;
  G4double B;
  if (tau < 1e-3) {
    // Leading terms of the series; the closed forms cancel to O(tau^2) and O(tau^3) there.
    G = 0.5 * kappa * tau * tau * (1. - (kappa + 1.) * tau / 3.);
    B = kappa * tau * tau * tau / 6. * (1. - (kappa + 1.) * tau / 4.);
  } else {
    G = e1 + (e1 - ek) / (kappa - 1.);
    B = tau - e1 + (ek / kappa - e1) / (kappa - 1.);
  }
  LateralMoments m;
  m.sin2 = 2. / 3. * ek;
  m.correlation = 2. / 3. * lambda1 * G;
  m.r2 = 4. / 3. * lambda1 * lambda1 * B;
  return m;
}

G4double HighlandTheta0(G4double truePath, G4double radiationLength, G4double pBetaStart,
                        G4double pBetaEnd, G4double charge, G4double beta2) {
  if (!(truePath > 0.)) return 0.;
  const G4double x = truePath / radiationLength;
  const G4double z = std::abs(charge);
  const G4double logTerm = 1. + 0.038 * std::log(x * z * z / beta2);
  // Far below its range of validity (x < 1e-5) the logarithm would drive the width to zero.
  return 13.6 * MeV / std::sqrt(pBetaStart * pBetaEnd) * z * std::sqrt(x) * std::max(logTerm, 0.1);
}

}  // namespace detail
