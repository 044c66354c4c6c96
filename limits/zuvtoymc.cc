// zuvtoymc: pseudo-experiment cross-check of the exact confidence levels of zuv. Poisson deviates
// come from GSL's gsl_ran_poisson on RANLUX at luxury level 3 (gsl_rng_ranlux; M. Luescher,
// Comput. Phys. Commun. 79 (1994) 100), seeded 314159265 like CERNLIB's RANLUX by default.
#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "zuv.hh"

namespace {

constexpr unsigned long kDefaultSeed = 314159265;
constexpr int kExperiments = 100000;
// Means above this would give counts beyond a 32-bit candidate count.
constexpr float kLargestMean = 1e9f;
constexpr int kBadMean = 1;  // error code: mean not finite or too large

struct RngDeleter {
  void operator()(gsl_rng* generator) const { gsl_rng_free(generator); }
};

// One generator per thread, so that threads draw independent sequences.
gsl_rng* Generator() {
  thread_local const std::unique_ptr<gsl_rng, RngDeleter> generator = [] {
    gsl_rng* created = gsl_rng_alloc(gsl_rng_ranlux);
    if (created == nullptr) {
      std::cout << "e_clstoymc: cannot create the RANLUX generator\n";
      std::exit(EXIT_FAILURE);
    }
    gsl_rng_set(created, kDefaultSeed);
    return std::unique_ptr<gsl_rng, RngDeleter>(created);
  }();
  return generator.get();
}

// One pseudo-experiment: Poisson counts of mean s + b (signal+background) or b into work.
void DrawCounts(int nchan, const double* s, const double* b, bool withSignal, int* work) {
  for (int i = 0; i < nchan; ++i) {
    const float mean = static_cast<float>(withSignal ? s[i] + b[i] : b[i]);
    if (mean <= 0.0f) {
      work[i] = 0;
    } else if (!(mean < kLargestMean)) {
      std::cout << "RNPSSN problem " << kBadMean << '\n';
      work[i] = 0;
    } else {
      work[i] = static_cast<int>(gsl_ran_poisson(Generator(), mean));
    }
  }
}

double Statistic(int nchan, const double* s, const double* b, const int* counts) {
  double statistic = 0.0;
  double lnQ = 0.0;
  e_dest(nchan, s, b, counts, statistic, lnQ);
  return statistic;
}

}  // namespace

void e_clstoymc(const int& nchan, const double s[], const double b[], const int n[], int work[],
                double& cls, double& clsb, double& clb) {
  const double observed = Statistic(nchan, s, b, n);
  int belowSignalPlusBackground = 0;
  int belowBackground = 0;
  for (int experiment = 0; experiment < kExperiments; ++experiment) {
    DrawCounts(nchan, s, b, true, work);
    if (Statistic(nchan, s, b, work) <= observed) ++belowSignalPlusBackground;
    DrawCounts(nchan, s, b, false, work);
    if (Statistic(nchan, s, b, work) <= observed) ++belowBackground;
  }
  clb = static_cast<double>(belowBackground) / kExperiments;
  clsb = static_cast<double>(belowSignalPlusBackground) / kExperiments;
  cls = clb > 0.0 ? clsb / clb : 1.0;
}

void e_toyseed(const long& seed) {
  gsl_rng_set(Generator(), static_cast<unsigned long>(seed));
}
