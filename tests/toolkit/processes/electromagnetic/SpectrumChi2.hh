// Chi-square of sampled energy transfers against a spectrum eps dsigma/deps, in equal bins of
// ln eps between low and high; shared by the tests of the radiative processes.
#ifndef SpectrumChi2_hh
#define SpectrumChi2_hh

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "detail/EmQuadrature.hh"

// sample() returns one transfer; spectrum(eps) is eps dsigma/deps at the same projectile energy.
inline double SpectrumChi2(const std::function<double()>& sample,
                           const std::function<double(double)>& spectrum, double low, double high,
                           int bins, int samples) {
  std::vector<int> counts(bins, 0);
  const double logLow = std::log(low);
  const double logSpan = std::log(high / low);
  for (int i = 0; i < samples; ++i) {
    const double eps = sample();
    if (!(eps >= low && eps <= high)) return 1e300;
    const int bin = std::min(bins - 1, static_cast<int>((std::log(eps) - logLow) / logSpan * bins));
    ++counts[bin];
  }
  const double total = detail::IntegrateOverLog(spectrum, low, high);
  double chi2 = 0.;
  for (int b = 0; b < bins; ++b) {
    const double part = detail::IntegrateOverLog(spectrum, std::exp(logLow + logSpan * b / bins),
                                                 std::exp(logLow + logSpan * (b + 1) / bins));
    const double expected = samples * part / total;
    chi2 += (counts[b] - expected) * (counts[b] - expected) / expected;
  }
  return chi2;
}

#endif
