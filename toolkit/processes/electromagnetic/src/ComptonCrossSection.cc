/*
 * Computes the Compton cross section per atom as Z times the free-electron Klein-Nishina total,
 * minus a per-shell binding suppression, times a tabulated radiative correction.
 * ComptonCrossSectionPerAtom is the entry point. For each shell it integrates
 * KleinNishinaDifferential with a fixed 64-point Gauss-Legendre rule after a change of variable.
 * The quadrature and the correction table are function-local statics, built on first use and
 * shared by every later call.
 */
#include "detail/ComptonCrossSection.hh"

#include <cmath>

#include "G4PhysicalConstants.hh"
#include "detail/EmDataTable.hh"
#include "detail/EmQuadrature.hh"
#include "detail/EmbeddedEmData.hh"
#include "detail/EnergyFunctionTable.hh"

namespace detail {

G4double KleinNishinaPerElectron(G4double photonEnergy) {
  const G4double k = photonEnergy / electron_mass_c2;
  const G4double thomson = 8. / 3. * pi * classic_electr_radius * classic_electr_radius;
  // Below k = 0.01 a series in k replaces the closed form, whose 1/k^2 and log terms nearly cancel
  // there; at k = 0 it gives exactly the Thomson value.
  if (k < 0.01) {
    return thomson * (1. + k * (-2. + k * (26. / 5. + k * (-133. / 10. + k * 1144. / 35.))));
  }
  const G4double log1p2k = std::log1p(2. * k);
  const G4double a = 1. + 2. * k;
  return 0.75 * thomson *
         ((1. + k) / (k * k) * (2. * (1. + k) / a - log1p2k / k) + log1p2k / (2. * k) -
          (1. + 3. * k) / (a * a));
}

G4double KleinNishinaDifferential(G4double photonEnergy, G4double cosTheta) {
  const G4double k = photonEnergy / electron_mass_c2;
  // At cosTheta = 1 the ratio is 1; at cosTheta = -1 it is 1/(1 + 2k).
  const G4double ratio = 1. / (1. + k * (1. - cosTheta));  // E' / E
  return pi * classic_electr_radius * classic_electr_radius * ratio * ratio *
         (ratio + 1. / ratio - (1. - cosTheta) * (1. + cosTheta));
}

G4double ComptonRadiativeCorrection(G4double photonEnergy) {
  static const EnergyFunctionTable factor(
      EmDataTable(ComptonRadiativeCorrectionText(), "data/em/compton_radiative_correction.tsv"),
      "factor");
  return factor(photonEnergy);
}

G4double ComptonCrossSectionPerAtom(const ComptonScatteringFunction& function,
                                    G4double photonEnergy) {
  static const GaussLegendre quadrature(64);
  const G4double wave = photonEnergy / hbarc;  // q^2 = 2 wave^2 (1 - cos(theta))
  G4double suppression = 0.;
  for (std::size_t j = 0; j < ComptonScatteringFunction::kShells; ++j) {
    // With s = (r q)^2 and v = 1 - (1 + s)^-3 the shell's form factor squared, (1 + s)^-4,
    // becomes the measure: integral of KN (1 + s)^-4 dcos = integral of KN dv / (6 r^2 wave^2).
    const G4double scale = 2. * function.radius[j] * function.radius[j] * wave * wave;
    // vMax = 1 - (1 + 2 scale)^-3 is v at cosTheta = -1, where s = 2 scale; expm1 and log1p keep
    // it accurate when scale is tiny.
    const G4double vMax = -std::expm1(-3. * std::log1p(2. * scale));
    const G4double integral = quadrature.Integrate(
        [&](G4double v) {
          // Inverts v back to s = (1 - v)^(-1/3) - 1, and s = scale (1 - cosTheta) gives the
          // angle.
          const G4double s = std::expm1(-std::log1p(-v) / 3.);
          return KleinNishinaDifferential(photonEnergy, 1. - s / scale);
        },
        0., vMax);
    // Since dv = 3 (1 + s)^-4 ds and ds = -scale dcos, the shell integral is the v-integral
    // divided by 3 scale.
    suppression += function.weight[j] * integral / (3. * scale);
  }
  return function.Z * (KleinNishinaPerElectron(photonEnergy) - suppression) *
         ComptonRadiativeCorrection(photonEnergy);
}

}  // namespace detail
