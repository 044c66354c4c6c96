// Helpers of the sampler tests: a histogram whose chi-square p-value against an unnormalised
// density is computed over the bins (expectations from Simpson's rule, normalised to the
// samples inside the range), and the check that a final state conserves energy and momentum.
#ifndef SamplingCheck_hh
#define SamplingCheck_hh

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "CLHEP/Random/JamesRandom.h"
#include "G4PhysicalConstants.hh"
#include "G4ThreeVector.hh"
#include "detail/EmSecondary.hh"

class SampledHistogram {
 public:
  SampledHistogram(double low, double high, int bins)
      : fLow(low), fWidth((high - low) / bins), fCounts(bins, 0.) {}

  void Fill(double x) {
    const double bin = std::floor((x - fLow) / fWidth);
    if (bin >= 0. && bin < static_cast<double>(fCounts.size())) {
      ++fCounts[static_cast<std::size_t>(bin)];
      ++fInside;
    }
  }

  double PValue(const std::function<double(double)>& density) const {
    constexpr int kSteps = 32;  // Simpson's rule per bin
    std::vector<double> expected(fCounts.size());
    double total = 0.;
    for (std::size_t b = 0; b < fCounts.size(); ++b) {
      const double a = fLow + b * fWidth;
      const double h = fWidth / kSteps;
      double sum = density(a) + density(a + fWidth);
      for (int i = 1; i < kSteps; ++i) sum += (i % 2 ? 4. : 2.) * density(a + i * h);
      expected[b] = sum * h / 3.;
      total += expected[b];
    }
    double chi2 = 0.;
    for (std::size_t b = 0; b < fCounts.size(); ++b) {
      const double e = expected[b] / total * fInside;
      chi2 += (fCounts[b] - e) * (fCounts[b] - e) / e;
    }
    return gsl_cdf_chisq_Q(chi2, static_cast<double>(fCounts.size() - 1));
  }

 private:
  double fLow;
  double fWidth;
  std::vector<double> fCounts;
  double fInside = 0.;
};

inline G4ThreeVector Momentum(const detail::EmSecondary& particle, G4double mass) {
  const G4double t = particle.kineticEnergy;
  return std::sqrt(t * (t + 2. * mass)) * particle.direction;
}

// The total energy and momentum of the outgoing particles equal those coming in, to `tolerance`
// relative to the incoming energy.
inline void ExpectConserved(G4double energyIn, const G4ThreeVector& momentumIn, G4double energyOut,
                            const G4ThreeVector& momentumOut, double tolerance = 1e-9) {
  EXPECT_NEAR(energyOut, energyIn, tolerance * energyIn);
  EXPECT_NEAR((momentumOut - momentumIn).mag(), 0., tolerance * energyIn);
}

#endif
