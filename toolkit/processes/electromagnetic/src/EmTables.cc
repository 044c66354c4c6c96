/*
 * Helpers for building energy tables. MakeLogVector chooses a bin count from the decade span.
 * FillRangeVector turns a dE/dx vector into a range vector on the same energy nodes, and
 * MakeInverseRangeVector swaps the axes of that result to map range back to energy.
 * EnergyOfCrossSectionMax locates the peak of a cross-section vector.
 */
#include "detail/EmTables.hh"

#include <cfloat>
#include <cmath>
#include <vector>

namespace detail {

std::unique_ptr<G4PhysicsLogVector> MakeLogVector(G4double emin, G4double emax,
                                                  G4int binsPerDecade) {
  // Bins are binsPerDecade times the number of decades, rounded, with at least 3: 1 keV to 100 MeV
  // at 20 per decade gives 100.
  const auto bins =
      static_cast<std::size_t>(std::max(3L, std::lround(binsPerDecade * std::log10(emax / emin))));
  return std::make_unique<G4PhysicsLogVector>(emin, emax, bins, true);
}

void FillRangeVector(const G4PhysicsVector& dedx, G4PhysicsVector& range) {
  constexpr G4int kPanels = 16;
  const std::size_t n = dedx.GetVectorLength();
  G4double e0 = dedx.Energy(0);
  // 2 e0 / S(e0) is the exact range below the first node if the loss grows as sqrt(E) there; a
  // non-positive loss gives 0.
  G4double r = dedx[0] > 0. ? 2. * e0 / dedx[0] : 0.;
  range.PutValue(0, r);
  // dR = E / S(E) d(ln E), integrated by Simpson's rule.
  auto integrand = [&dedx](G4double energy) {
    const G4double loss = dedx.Value(energy);
    return loss > 0. ? energy / loss : 0.;
  };
  for (std::size_t i = 1; i < n; ++i) {
    const G4double e1 = dedx.Energy(i);
    // An even number of panels, as Simpson's rule needs, across each interval of ln E.
    const G4double h = std::log(e1 / e0) / kPanels;
    G4double sum = integrand(e0) + integrand(e1);
    for (G4int k = 1; k < kPanels; ++k) {
      sum += (k % 2 == 1 ? 4. : 2.) * integrand(e0 * std::exp(k * h));
    }
    r += sum * h / 3.;
    range.PutValue(i, r);
    e0 = e1;
  }
}

// Range values become the abscissae and energies the values.
std::unique_ptr<G4PhysicsFreeVector> MakeInverseRangeVector(const G4PhysicsVector& range) {
  const std::size_t n = range.GetVectorLength();
  std::vector<G4double> ranges(n), energies(n);
  for (std::size_t i = 0; i < n; ++i) {
    ranges[i] = range[i];
    energies[i] = range.Energy(i);
  }
  auto inverse = std::make_unique<G4PhysicsFreeVector>(ranges, energies, true);
  inverse->FillSecondDerivatives();
  return inverse;
}

G4double EnergyOfCrossSectionMax(const G4PhysicsVector& lambda) {
  const std::size_t n = lambda.GetVectorLength();
  std::size_t imax = 0;
  for (std::size_t i = 1; i < n; ++i) {
    // Strict comparison keeps the first node among equal maxima.
    if (lambda[i] > lambda[imax]) imax = i;
  }
  // A peak at the last node means the cross section is still rising, reported as DBL_MAX; a peak
  // at the first node gives 0.
  if (imax + 1 == n) return DBL_MAX;
  return imax == 0 ? 0. : lambda.Energy(imax);
}

}  // namespace detail
