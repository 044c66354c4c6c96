/*
 * Computes the pair-production cross section per atom, split into a nuclear-field part and an
 * electron-field (triplet) part. The anonymous helpers integrate the screened, unscreened and
 * constant integrands over the positron energy fraction by Gauss-Legendre quadrature. The public
 * function combines those integrals with a closed-form total and the energy-dependent factors from
 * PairCorrections, then scales by alpha r_e^2 Z^2 or Z.
 */
#include "detail/PairProductionCrossSection.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/EmQuadrature.hh"
#include "detail/PairCorrections.hh"

namespace detail {
namespace {

// All four integrals are filled in one pass over the quadrature nodes, so each node calls
// ComputeScreenedPairTerms only once.
struct EnergyFractionIntegrals {
  G4double nuclear = 0.;       // I_n
  G4double electron = 0.;      // I_e
  G4double unscreened = 0.;    // I_0
  G4double coulombShape = 0.;  // C / f(Z)
};

// Weights A = x^2 + (1-x)^2 and B = 2/3 x(1-x); at x = 0.5 they are 0.5 and 1/6. A negative sum
// counts as zero.
G4double Clipped(G4double x, G4double term1, G4double term2) {
  const G4double a = x * x + (1. - x) * (1. - x);
  const G4double b = 2. / 3. * x * (1. - x);
  return std::max(a * term1 + b * term2, 0.);
}

// The integrals over the positron fraction x of 4 [A t1 + B t2]_+ for the screened terms, the
// unscreened ones and t1 = t2 = 1; the integrands are symmetric about x = 1/2.
EnergyFractionIntegrals IntegrateOverEnergyFraction(const BetheHeitlerElement& element,
                                                    G4double photonEnergy) {
  static const GaussLegendre quadrature(32);
  constexpr int kPieces = 4;
  const G4double k = photonEnergy / electron_mass_c2;
  // This is the kinematic lower limit 1/k: with k = 10, xMin = 0.1 and each of the four pieces
  // spans 0.1 up to x = 0.5. The caller needs k > 2 so that the width stays positive.
  const G4double xMin = 1. / k;
  const G4double width = (0.5 - xMin) / kPieces;
  EnergyFractionIntegrals sum;
  for (int piece = 0; piece < kPieces; ++piece) {
    const G4double start = xMin + piece * width;
    quadrature.ForEachNode(start, start + width, [&](G4double x, G4double w) {
      const ScreenedPairTerms t = ComputeScreenedPairTerms(element, photonEnergy, x);
      const G4double unscreened = std::log(2. * k * x * (1. - x)) - 0.5;
      sum.nuclear += w * Clipped(x, t.nuclear1, t.nuclear2);
      sum.electron += w * Clipped(x, t.electron1, t.electron2);
      sum.unscreened += w * Clipped(x, unscreened, unscreened);
      sum.coulombShape += w * Clipped(x, 1., 1.);
    });
  }
  const G4double factor = 8.;  // 4 per unit x, both halves
  sum.nuclear *= factor;
  sum.electron *= factor;
  sum.unscreened *= factor;
  sum.coulombShape *= factor;
  return sum;
}

}  // namespace

G4double MaximonBornCrossSection(G4double photonEnergy) {
  const G4double k = photonEnergy / electron_mass_c2;
  // At or below threshold (k = 2) the result is zero. The near-threshold series covers 2 < k < 4,
  // and the logarithmic series in r2 = 4/k^2 covers k >= 4.
  if (k <= 2.) return 0.;
  if (k < 4.) {
    const G4double e = (2. * k - 4.) / (2. + k + 2. * std::sqrt(2. * k));
    const G4double t = (k - 2.) / k;
    return 2. * pi / 3. * t * t * t *
           (1. + e * (0.5 + e * (23. / 40. + e * (11. / 60. + e * 29. / 960.))));
  }
  const G4double l = std::log(2. * k);
  const G4double r2 = 4. / (k * k);
  constexpr G4double zeta3 = 1.2020569031595942;
  return 28. / 9. * l - 218. / 27. +
         r2 * (6. * l - 3.5 + 2. / 3. * l * l * l - l * l - pi * pi / 3. * l + 2. * zeta3 +
               pi * pi / 6.) -
         r2 * r2 * (3. / 16. * l + 1. / 8.) -
         r2 * r2 * r2 * (29. / (9. * 256.) * l - 77. / (27. * 512.));
}

PairCrossSection PairProductionCrossSectionPerAtom(const BetheHeitlerElement& element,
                                                   G4double photonEnergy) {
  PairCrossSection sigma;
  if (photonEnergy <= 2. * electron_mass_c2) return sigma;
  const PairCorrections& corrections = PairCorrections::Instance();
  const EnergyFractionIntegrals integrals = IntegrateOverEnergyFraction(element, photonEnergy);
  // The numerical unscreened integral is swapped for the closed-form total, so the quadrature
  // supplies only the screening difference.
  const G4double born =
      integrals.nuclear + MaximonBornCrossSection(photonEnergy) - integrals.unscreened;
  const G4double nuclear =
      corrections.Born(photonEnergy) * born -
      corrections.Coulomb(photonEnergy) * element.coulomb * integrals.coulombShape;
  // A negative combination counts as zero before the alpha r_e^2 Z^2 scale is applied.
  sigma.nuclear = alpha_rcl2 * element.Z * element.Z * std::max(nuclear, 0.);

  const G4double tripletThreshold = 4. * electron_mass_c2;
  if (photonEnergy > tripletThreshold) {
    const G4double lowest = corrections.TripletLowestEnergy();
    // Below the lowest tabulated triplet energy, the value at that energy is scaled by the cube of
    // (E - 4 m c^2)/E relative to its value there. For lowest = 8 m c^2 and E = 6 m c^2 the ratio
    // is (1/3)/(1/2) = 2/3, which gives 0.296. The else branch implies lowest > E > threshold, so
    // the recursive call always takes the tabulated branch.
    if (photonEnergy >= lowest) {
      sigma.electron =
          alpha_rcl2 * element.Z * corrections.Triplet(photonEnergy) * integrals.electron;
    } else {
      const G4double scale = ((photonEnergy - tripletThreshold) / photonEnergy) /
                             ((lowest - tripletThreshold) / lowest);
      sigma.electron =
          PairProductionCrossSectionPerAtom(element, lowest).electron * scale * scale * scale;
    }
  }
  return sigma;
}

}  // namespace detail
