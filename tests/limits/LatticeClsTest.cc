// The precise levels against closed forms for one channel, against all outcomes summed on small
// inputs, and against pseudo-experiments on the example input; their error bound must hold.
#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "LatticeCls.hh"
#include "ScanInput.hh"

namespace {

constexpr double kLevelsOfQuantiles[zuvLevels] = {0.025, 0.16, 0.5, 0.84, 0.975};

// The levels of LatticeCls computed by summing every outcome: counts up to 30 in each channel
// (the Poisson tails beyond are below 1e-11 for the means used), outcomes of equal statistic
// (to 1e-12) taken as one.
PreciseLevels EnumerateLevels(const std::vector<double>& s, const std::vector<double>& b,
                              const std::vector<int>& n) {
  constexpr int kMaxCount = 30;
  const int channels = static_cast<int>(s.size());
  struct Outcome {
    double x, pb, psb;
  };
  // Statistic and Poisson probabilities of k counts in each channel.
  std::vector<std::vector<Outcome>> terms(channels);
  double observed = 0.0;
  for (int i = 0; i < channels; ++i) {
    const double weight = std::log1p(s[i] / b[i]);
    observed += n[i] * weight;
    for (int k = 0; k <= kMaxCount; ++k) {
      terms[i].push_back(
          {k * weight, std::exp(-b[i] + k * std::log(b[i]) - std::lgamma(k + 1.0)),
           std::exp(-(s[i] + b[i]) + k * std::log(s[i] + b[i]) - std::lgamma(k + 1.0))});
    }
  }
  std::vector<Outcome> outcomes;
  std::vector<int> counts(channels, 0);
  while (true) {
    Outcome outcome{0.0, 1.0, 1.0};
    for (int i = 0; i < channels; ++i) {
      const Outcome& term = terms[i][counts[i]];
      outcome.x += term.x;
      outcome.pb *= term.pb;
      outcome.psb *= term.psb;
    }
    outcomes.push_back(outcome);
    int i = 0;
    while (i < channels && ++counts[i] > kMaxCount) counts[i++] = 0;
    if (i == channels) break;
  }
  std::sort(outcomes.begin(), outcomes.end(),
            [](const Outcome& a, const Outcome& c) { return a.x < c.x; });
  const auto tied = [](double x, double y) { return std::fabs(x - y) <= 1e-12 * std::max(1.0, y); };
  std::vector<Outcome> atoms;
  for (const Outcome& outcome : outcomes) {
    if (!atoms.empty() && tied(outcome.x, atoms.back().x)) {
      atoms.back().pb += outcome.pb;
      atoms.back().psb += outcome.psb;
    } else {
      atoms.push_back(outcome);
    }
  }
  PreciseLevels levels;
  double fb = 0.0, fsb = 0.0;
  bool medianSet = false;
  bool quantileSet[zuvLevels] = {};
  for (const Outcome& atom : atoms) {
    fb += atom.pb;
    fsb += atom.psb;
    if (tied(atom.x, observed)) {
      levels.clb = fb <= 0.5 ? fb : fb - atom.pb;  // the smaller tail, ties in the lower one
      levels.clsb = fsb <= 0.5 ? fsb : fsb - atom.psb;
      levels.clb2 = fb;
    }
    levels.avclb += atom.pb * fb;
    levels.avclsb += atom.pb * fsb;
    levels.avcls += atom.pb * fsb / fb;
    for (int l = 0; l < zuvLevels; ++l) {
      if (!quantileSet[l] && fb > kLevelsOfQuantiles[l]) {
        levels.expected[l] = fsb / fb;
        quantileSet[l] = true;
      }
    }
    if (!medianSet && fsb > 0.5) {
      levels.avclb2 = 1.0 - (fb - atom.pb);
      medianSet = true;
    }
  }
  levels.cls = levels.clsb / levels.clb;
  return levels;
}

void ExpectWithinBound(const PreciseLevels& exact, const PreciseLevels& precise) {
  EXPECT_TRUE(precise.converged);
  EXPECT_LE(precise.bound, 1e-6);
  // The bound is an estimate: it must hold, with room for the rounding of the sums.
  const double allowed = precise.bound + 1e-9;
  EXPECT_NEAR(exact.clsb, precise.clsb, allowed);
  EXPECT_NEAR(exact.clb, precise.clb, allowed);
  EXPECT_NEAR(exact.clb2, precise.clb2, allowed);
  EXPECT_NEAR(exact.avcls, precise.avcls, allowed);
  EXPECT_NEAR(exact.avclsb, precise.avclsb, allowed);
  EXPECT_NEAR(exact.avclb, precise.avclb, allowed);
  EXPECT_NEAR(exact.avclb2, precise.avclb2, allowed);
  EXPECT_NEAR(exact.cls, precise.cls, std::max(allowed, 1e-3 * exact.cls));
  for (int l = 0; l < zuvLevels; ++l) {
    EXPECT_NEAR(exact.expected[l], precise.expected[l], std::max(allowed, 1e-3 * exact.expected[l]))
        << "quantile " << kLevelsOfQuantiles[l];
  }
}

TEST(LatticeCls, OneChannelClosedForms) {
  struct Case {
    double s, b;
    int n;
    double clsb, clb;  // Poisson sums, with the engine's rule for ties above 1/2
  };
  const double e = std::exp(1.0);
  const Case cases[] = {
      {3.0, 1.0, 0, std::exp(-4.0), 1.0 / e},         // lower tails: P(k <= 0)
      {3.0, 1.0, 2, std::exp(-4.0) * 13.0, 2.0 / e},  // CL(b) above 1/2: P(k < 2)
      {0.5, 2.0, 1, std::exp(-2.5) * 3.5, std::exp(-2.0) * 3.0},
  };
  LatticeCls lattice;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "s = " << c.s << ", b = " << c.b << ", n = " << c.n);
    const PreciseLevels levels = lattice.Compute(1, &c.s, &c.b, &c.n, true);
    EXPECT_NEAR(c.clsb, levels.clsb, 1e-12);
    EXPECT_NEAR(c.clb, levels.clb, 1e-12);
    EXPECT_NEAR(c.clsb / c.clb, levels.cls, 1e-12);
    ExpectWithinBound(EnumerateLevels({c.s}, {c.b}, {c.n}), levels);
  }
}

// Small inputs, all of whose outcomes are computed exactly (few channels), with channels of equal
// weight (outcomes tied in X), small weights and many counts, and observations in both tails.
TEST(LatticeCls, MatchesAllOutcomesSummed) {
  struct Case {
    std::vector<double> s, b;
    std::vector<int> n;
  };
  const Case cases[] = {
      {{1.0, 2.5, 0.4}, {2.0, 0.5, 1.0}, {2, 0, 1}},
      {{0.8, 0.8, 3.0}, {1.5, 1.5, 0.2}, {1, 3, 0}},  // channels 1 and 2 alike
      {{2.0, 0.3, 1.2, 4.0}, {3.0, 0.7, 0.1, 2.5}, {4, 1, 0, 6}},
      {{0.05, 0.2, 0.1}, {4.0, 3.0, 3.5}, {5, 2, 4}},  // small weights, many counts
  };
  LatticeCls lattice;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "case with " << c.s.size() << " channels, s[0] = " << c.s[0]);
    const int channels = static_cast<int>(c.s.size());
    ExpectWithinBound(EnumerateLevels(c.s, c.b, c.n),
                      lattice.Compute(channels, c.s.data(), c.b.data(), c.n.data(), true));
  }
}

// On the example input the outcomes with up to three counts in the channels with signal are
// computed exactly and the others on the lattice; with up to one count exactly, the lattice takes
// a large share of the probability, tied outcomes among it (the observation itself has two
// counts), and its bound must grow to say so. Both must agree within their bounds, and the first
// with the levels of an independent fine-lattice convolution at w = 1 (CL(s) 2.446e-4, CL(s+b)
// 2.328e-4, CL(b) 0.95183, quoted to four digits).
TEST(LatticeCls, LatticePartAgreesWithExactOutcomes) {
  static ScanInput input;
  ASSERT_TRUE(input.Load(ZUV_EXAMPLE_INPUT, ChannelSet::k9598));
  for (double w : {1.0, 0.3}) {
    SCOPED_TRACE(testing::Message() << "w = " << w);
    std::vector<double> s(input.Channels());
    for (int i = 0; i < input.Channels(); ++i) s[i] = w * input.SignalShape()[i];
    const PreciseLevels three =
        LatticeCls().Compute(input.Channels(), s.data(), input.Background(), input.Candidates());
    const PreciseLevels one =
        LatticeCls(1e-6, 1e-3, 200)
            .Compute(input.Channels(), s.data(), input.Background(), input.Candidates());
    EXPECT_TRUE(three.converged);
    EXPECT_FALSE(one.converged);
    const double allowed = three.bound + one.bound;
    EXPECT_NEAR(three.clsb, one.clsb, allowed);
    EXPECT_NEAR(three.clb, one.clb, allowed);
    EXPECT_NEAR(three.avcls, one.avcls, allowed);
    EXPECT_NEAR(three.avclb, one.avclb, allowed);
    EXPECT_NEAR(three.cls, one.cls, std::max(allowed, 1e-3 * three.cls));
    if (w == 1.0) {
      EXPECT_NEAR(2.446e-4, three.cls, 0.5e-7);
      EXPECT_NEAR(2.328e-4, three.clsb, 0.5e-7);
      EXPECT_NEAR(0.95183, three.clb, 0.5e-5);
    }
  }
}

// A channel whose outcomes are isolated atoms beyond the exact ones cannot be smoothed onto a
// lattice: the bound must say so rather than claim the tolerance.
TEST(LatticeCls, IsolatedAtomsOnTheLatticeAreNotClaimedConverged) {
  const double s = 3.0, b = 1.0;
  const int n = 2;
  const PreciseLevels levels = LatticeCls(1e-6, 1e-3, 1).Compute(1, &s, &b, &n);
  EXPECT_FALSE(levels.converged);
  EXPECT_GT(levels.bound, 1e-6);
}

TEST(LatticeCls, CandidateWithoutBackground) {
  const double s[] = {1.5, 2.0}, b[] = {1.0, 0.0};
  const int n[] = {0, 1};
  const PreciseLevels levels = LatticeCls().Compute(2, s, b, n);
  EXPECT_EQ(1.0, levels.clb);  // X_obs is infinite, and X finite under background only
  EXPECT_NEAR(std::exp(-2.0), levels.clsb, 1e-15);  // P(X < infinity) under s+b
}

TEST(LatticeCls, RefusesNegativeValues) {
  const double s[] = {1.0}, b[] = {-1.0};
  const int n[] = {0};
  EXPECT_THROW(LatticeCls().Compute(1, s, b, n), std::invalid_argument);
}

// 10^6 pseudo-experiments per hypothesis on the example input (clscan9598 channel set, w = 1
// and 0.3): only the channels with signal move X, so an experiment draws their total count and
// then the channel of each count. Agreement within 4 standard deviations.
TEST(LatticeCls, AgreesWithPseudoExperimentsOnTheExample) {
  static ScanInput input;
  ASSERT_TRUE(input.Load(ZUV_EXAMPLE_INPUT, ChannelSet::k9598));
  constexpr int kExperiments = 1000000;
  std::unique_ptr<gsl_rng, void (*)(gsl_rng*)> rng(gsl_rng_alloc(gsl_rng_mt19937), gsl_rng_free);
  gsl_rng_set(rng.get(), 20241216);
  for (double w : {1.0, 0.3}) {
    SCOPED_TRACE(testing::Message() << "w = " << w);
    std::vector<double> s(input.Channels()), weights, rateB, rateSb;
    double observed = 0.0;
    for (int i = 0; i < input.Channels(); ++i) {
      s[i] = w * input.SignalShape()[i];
      const double b = input.Background()[i];
      if (s[i] <= 0.0) continue;
      weights.push_back(std::log1p(s[i] / b));
      rateB.push_back(b);
      rateSb.push_back(s[i] + b);
      observed += input.Candidates()[i] * weights.back();
    }
    const PreciseLevels precise =
        LatticeCls().Compute(input.Channels(), s.data(), input.Background(), input.Candidates());
    // The fraction of experiments below (CL(b) > 1/2: strictly below) the observed statistic.
    const auto fraction = [&](const std::vector<double>& rates, bool strictly) {
      double total = 0.0;
      for (double rate : rates) total += rate;
      std::unique_ptr<gsl_ran_discrete_t, void (*)(gsl_ran_discrete_t*)> channel(
          gsl_ran_discrete_preproc(rates.size(), rates.data()), gsl_ran_discrete_free);
      int below = 0;
      for (int e = 0; e < kExperiments; ++e) {
        double x = 0.0;
        for (unsigned k = gsl_ran_poisson(rng.get(), total); k > 0; --k) {
          x += weights[gsl_ran_discrete(rng.get(), channel.get())];
        }
        const double margin = 1e-12 * std::max(1.0, observed);
        below += strictly ? x < observed - margin : x <= observed + margin;
      }
      return static_cast<double>(below) / kExperiments;
    };
    const double clsb = fraction(rateSb, false), clb = fraction(rateB, true);
    const double sigmaSb = std::sqrt(precise.clsb * (1.0 - precise.clsb) / kExperiments);
    const double sigmaB = std::sqrt(precise.clb * (1.0 - precise.clb) / kExperiments);
    EXPECT_NEAR(precise.clsb, clsb, 4.0 * sigmaSb);
    EXPECT_NEAR(precise.clb, clb, 4.0 * sigmaB);
    EXPECT_NEAR(precise.cls, clsb / clb,
                4.0 * precise.cls * std::hypot(sigmaSb / precise.clsb, sigmaB / precise.clb));
  }
}

}  // namespace
