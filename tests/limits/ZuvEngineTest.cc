// The CLs engine: channel statistic, Poisson terms, channel lists, probability bins, channel
// order, the confidence levels of small examples and their edge cases, validation and the fatal
// conditions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "SharedLists.hh"
#include "zuv.hh"

namespace {

std::vector<double> ListP(const double* P, int N) {
  return std::vector<double>(P, P + N);
}

// Runs a statement that must end the program; its standard output goes to standard error so that
// the death test can match the printed lines.
#define EXPECT_ZUV_STOP(statement, lines)   \
  EXPECT_EXIT(                              \
      {                                     \
        dup2(STDERR_FILENO, STDOUT_FILENO); \
        statement;                          \
      },                                    \
      testing::ExitedWithCode(EXIT_FAILURE), lines)

TEST(ZuvEngine, ChannelStatistic) {
  struct Case {
    double s, b;
    int n;
    double t, lnq;
  };
  const double ln4 = std::log(4.0);
  const Case cases[] = {
      {3.0, 1.0, 2, 2 * ln4, 2 * ln4 - 3.0},  // n ln(s/b + 1), lnq = t - s
      {3.0, 1.0, 0, 0.0, -3.0},
      {2.0, 0.0, 0, 0.0, -2.0},   // no background, no candidate: contributes -s
      {0.0, 0.0, 0, 0.0, 0.0},    // s = b = 0 contributes nothing
      {0.0, 0.0, 3, 1e25, 1e25},  // a candidate without background is impossible under b only
      {2.0, 0.0, 1, 1e25, 1e25},
  };
  for (const Case& c : cases) {
    double t = -1.0, lnq = -1.0;
    e_estimator(c.s, c.b, c.n, t, lnq);
    EXPECT_DOUBLE_EQ(c.t, t) << c.s << ' ' << c.b << ' ' << c.n;
    if (c.t < 1e25) {
      EXPECT_DOUBLE_EQ(c.lnq, lnq) << c.s << ' ' << c.b << ' ' << c.n;
    }
  }
}

TEST(ZuvEngine, PoissonTermsAndFactorials) {
  double p = 0.0;
  e_poiss(2.0, 3, p);
  EXPECT_DOUBLE_EQ(8.0 * std::exp(-2.0) / 6.0, p);
  e_poiss(5e-7, 0, p);
  EXPECT_EQ(1.0, p);  // tiny mean: exactly 1 for no candidate
  e_poiss(0.0, 0, p);
  EXPECT_EQ(1.0, p);
  e_poiss(110.0, 100, p);  // from 100 on: the normal density
  EXPECT_DOUBLE_EQ(std::exp(-100.0 / 220.0) / std::sqrt(6.28318530717958 * 110.0), p);

  EXPECT_EQ(1.0, e_factorial(0));
  EXPECT_EQ(120.0, e_factorial(5));
  EXPECT_EQ(e_f2(100), e_factorial(100));
  EXPECT_EQ(e_f2(101), e_factorial(101));
  EXPECT_DOUBLE_EQ(std::tgamma(31.0), e_factorial(30));
  EXPECT_EQ(1.0, e_f2(-4));
  EXPECT_EQ(1.0, e_factorial(-4));
}

TEST(ZuvEngine, ProbabilityBins) {
  struct Case {
    double cum;
    int bin;
  };
  const Case cases[] = {
      {0.0, 1},     {1e-11, 1}, {1e-10, 2},  {3.2e-10, 12}, {0.0099, 161},         {0.01, 162},
      {0.011, 162}, {0.5, 647}, {0.75, 894}, {1.0, 1142},   {1.00000000001, 1142},
  };
  for (const Case& c : cases) {
    int bin = 0;
    e_probbin(c.cum, bin);
    EXPECT_EQ(c.bin, bin) << c.cum;
  }
}

TEST(ZuvEngineDeath, ProbabilityOutsideZeroToOneStops) {
  int bin = 0;
  EXPECT_ZUV_STOP(e_probbin(-1e-3, bin), "Negative probability sent to e_probbin -0.001");
  EXPECT_ZUV_STOP(e_probbin(1.0001, bin), "Probability bigger than 1 sent to e_probbin 1.0001");
  EXPECT_ZUV_STOP(e_probbin(std::nan(""), bin), "Negative probability sent to e_probbin nan");
}

// A mean whose counts do not fit 32 bits used to stop with "Negative probability ... -nan".
TEST(ZuvEngineDeath, MeanBeyondThirtyTwoBitCountsStops) {
  double P[zuvChannelList], T[zuvChannelList];
  int N = 0;
  EXPECT_ZUV_STOP(e_estlist(1.0, 3e9, P, T, N, 1),
                  "Channel mean beyond 32-bit candidate counts in e_estlist: 3e\\+09");
  EXPECT_ZUV_STOP(e_estlist(std::nan(""), 1.0, P, T, N, 0),
                  "Channel mean beyond 32-bit candidate counts in e_estlist: nan");
  e_estlist(1.0, 2e9, P, T, N, 1);  // fits: 2e9 + 5 sqrt(2e9) < 2^31
  EXPECT_EQ(30, N);
}

TEST(ZuvEngine, ChannelListWithoutBackground) {
  double P[zuvChannelList], T[zuvChannelList];
  int N = 0;
  e_estlist(1.5, 0.0, P, T, N, 0);
  ASSERT_EQ(2, N);
  EXPECT_DOUBLE_EQ(std::exp(-1.5), P[0]);
  EXPECT_EQ(0.0, T[0]);
  EXPECT_DOUBLE_EQ(1.0 - std::exp(-1.5), P[1]);
  EXPECT_EQ(1e25, T[1]);

  e_estlist(1.5, 0.0, P, T, N, 1);
  ASSERT_EQ(1, N);
  EXPECT_EQ(1.0, P[0]);
  EXPECT_EQ(0.0, T[0]);

  e_estlist(0.0, 0.0, P, T, N, 0);
  ASSERT_EQ(1, N);
  EXPECT_EQ(1.0, P[0]);
}

TEST(ZuvEngine, ChannelListRegimes) {
  double P[zuvChannelList], T[zuvChannelList];
  int N = 0;
  // Mean just above 30: thirty outcomes sigma/3 apart from mu - 5 sigma, normalised.
  const double s = 0.5, b = 29.6, mu = s + b;
  e_estlist(s, b, P, T, N, 0);
  ASSERT_EQ(30, N);
  const double sigma = std::sqrt(mu), weight = std::log(s / b + 1.0);
  for (int k = 0; k < N; ++k) {
    EXPECT_DOUBLE_EQ(std::round(mu - 5.0 * sigma + k * sigma / 3.0) * weight, T[k]) << k;
  }
  EXPECT_NEAR(1.0, std::accumulate(P, P + N, 0.0), 1e-14);

  // A mean of exactly 30 is counted one by one; the probabilities pass 0.99999 before 99 counts
  // and a tail entry one statistic unit above the last count takes the rest.
  e_estlist(0.5, 29.5, P, T, N, 0);
  ASSERT_GT(N, 31);
  ASSERT_LT(N, 99);
  for (int k = 0; k + 1 < N; ++k) EXPECT_DOUBLE_EQ(k * std::log(0.5 / 29.5 + 1.0), T[k]);
  EXPECT_DOUBLE_EQ(T[N - 2] + 1.0, T[N - 1]);
  const std::vector<double> p = ListP(P, N);
  EXPECT_GT(1.0 - std::accumulate(p.begin(), p.end() - 1, 0.0), 0.0);
  EXPECT_LT(p.back(), 1e-5);
  EXPECT_NEAR(1.0, std::accumulate(p.begin(), p.end(), 0.0), 1e-15);
}

TEST(ZuvEngine, ChannelOrderKeepsIndexOrderForEqualRatios) {
  // Ratios 2, 0.5, 2 (equal in single precision only), none, 0.5, 0.
  const double s[] = {2.0, 1.0, 2.0 + 1e-12, 1.0, 0.5, 0.0};
  const double b[] = {1.0, 2.0, 1.0, 0.0, 1.0, 3.0};
  int order[6];
  e_insort(6, s, b, order);
  const std::vector<int> expected = {5, 1, 4, 0, 2, 3};
  EXPECT_EQ(expected, std::vector<int>(order, order + 6));
}

// One channel, s = 3, b = 1: both lists follow from the Poisson terms.
TEST(ZuvEngine, OneChannelConfidenceLevels) {
  const double s[] = {3.0}, b[] = {1.0};
  struct Case {
    int n;
    double clsb, clb;
  };
  // n = 0: lower tails; n = 2: the lower tail of b only exceeds 0.5, so its upper tail is used.
  const Case cases[] = {
      {0, std::exp(-4.0), std::exp(-1.0)},
      {2, std::exp(-4.0) * (1 + 4 + 8), 2.0 * std::exp(-1.0)},
  };
  for (const Case& c : cases) {
    const int n[] = {c.n};
    double cls, clsb, clb;
    e_cls(1, s, b, n, cls, clsb, clb);
    EXPECT_NEAR(c.clsb, clsb, 1e-12) << c.n;
    EXPECT_NEAR(c.clb, clb, 1e-12) << c.n;
    EXPECT_DOUBLE_EQ(clsb / clb, cls);
    EXPECT_DOUBLE_EQ(std::exp(c.n * std::log(4.0) - 3.0), zuvout.xobs);
  }
}

TEST(ZuvEngine, NoChannels) {
  double cls, clsb, clb;
  e_cls(0, nullptr, nullptr, nullptr, cls, clsb, clb);
  EXPECT_EQ(0.0, clsb);
  EXPECT_EQ(0.0, clb);
  EXPECT_EQ(1.0, cls);  // CL(b) below 1e-10
  EXPECT_EQ(1, zuvplist.nsb);
  EXPECT_EQ(1, zuvplist.nb);
  EXPECT_EQ(1.0, zuvplist.psb[0]);
  EXPECT_EQ(0.0, zuvplist.eb[0]);
  EXPECT_EQ(1.0, zuvout.xobs);
}

TEST(ZuvEngine, NoSignal) {
  const double s[] = {0.0, 0.0, 0.0}, b[] = {0.3, 2.0, 45.0};
  const int n[] = {1, 0, 40};
  double cls, clsb, clb;
  e_cls(3, s, b, n, cls, clsb, clb);
  EXPECT_NEAR(0.0, clsb, 1e-12);
  EXPECT_NEAR(0.0, clb, 1e-12);
  EXPECT_EQ(1.0, cls);
}

TEST(ZuvEngine, CandidateWithoutBackground) {
  // Under s+b the level is 1 - P(impossible outcome) = e^-s2, close to 1 for a small s2.
  const double s[] = {1.0, 0.005}, b[] = {0.5, 0.0};
  const int n[] = {0, 1};
  double cls, clsb, clb;
  testing::internal::CaptureStdout();
  e_cls(2, s, b, n, cls, clsb, clb);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ("No BG but have a candidate 2 0 1\nNo BG but have a candidate 2 0 1\n", out);
  EXPECT_TRUE(std::isinf(zuvout.xobs));
  EXPECT_GT(clsb, 0.99);
  EXPECT_GT(clb, 0.99);
}

TEST(ZuvEngine, ValidationWarnsOncePerHypothesisAndPass) {
  const double s[] = {1.0, -0.5}, b[] = {-2.0, 1.0};
  const int n[] = {0, -1};
  double cls, clsb, clb, av[3];
  testing::internal::CaptureStdout();
  e_check(2, s, b, n);
  const std::string once = testing::internal::GetCapturedStdout();
  EXPECT_EQ(
      "Negative expected background: 1 -2\n"
      "Negative expected signal: 2 -0.5\n"
      "Negative candidate count: 2 -1\n",
      once);
  const double bOk[] = {2.0, 1.0};
  const int nOk[] = {0, 1};
  testing::internal::CaptureStdout();
  e_cls(2, s, bOk, nOk, cls, clsb, clb);
  e_avcls(2, s, bOk, av[0], av[1], av[2]);
  const std::string out = testing::internal::GetCapturedStdout();
  std::string fourTimes;
  for (int k = 0; k < 4; ++k) fourTimes += "Negative expected signal: 2 -0.5\n";
  EXPECT_EQ(fourTimes, out);
}

TEST(ZuvEngine, CapacityOfMaxbinChannels) {
  static double s[maxbin + 1], b[maxbin + 1];
  static int n[maxbin + 1];
  std::fill(b, b + maxbin + 1, 1e-4);
  double cls, clsb, clb;
  e_cls(maxbin, s, b, n, cls, clsb, clb);
  EXPECT_EQ(1.0, cls);
  EXPECT_ZUV_STOP(e_check(maxbin + 1, s, b, n),
                  "Channel count 8001 Exceeds internal limit: 8000\n"
                  "Please increase maxbin in zuv and recompile.\n"
                  "Fatal error.");
  int order[maxbin];
  EXPECT_ZUV_STOP(e_insort(maxbin + 1, s, b, order), "Channel count 8001 Exceeds");
}

// The hand-made lists kThreeOutcomes, total signal S = 1.
class ZuvHandMadeLists : public testing::Test {
 protected:
  void SetUp() override { kThreeOutcomes.Fill(); }
  const double s[1] = {1.0};
  const double b[1] = {1.0};
};

TEST_F(ZuvHandMadeLists, MeansOverBackgroundOnlyOutcomes) {
  double avcls, avclsb, avclb;
  e_avcls_f(1, s, b, avcls, avclsb, avclb);
  EXPECT_DOUBLE_EQ(0.8 * 0.8 + 0.15 * 0.95 + 0.05 * 1.0, avclb);
  EXPECT_DOUBLE_EQ(0.8 * 0.5 + 0.15 * 0.8 + 0.05 * 1.0, avclsb);
  EXPECT_DOUBLE_EQ(0.8 * 0.5 / 0.8 + 0.15 * 0.8 / 0.95 + 0.05 * 1.0 / 1.0, avcls);
}

TEST_F(ZuvHandMadeLists, BackgroundLevelByReweighting) {
  const int n[] = {1};  // X_obs = ln 2, between the first and the second entry
  double r = 0.0;
  e_clb_lr(1, s, b, n, r);
  EXPECT_DOUBLE_EQ(0.3 * std::exp(1.0 - 1.0) + 0.2 * std::exp(1.0 - 2.0), r);

  double q[zuvLevels];
  e_avclb_lr(1, s, b, q);
  const double fromFirst = 0.5 * std::exp(1.0) + 0.3 + 0.2 * std::exp(-1.0);
  const double fromSecond = 0.3 + 0.2 * std::exp(-1.0);
  const double fromThird = 0.2 * std::exp(-1.0);
  // Cumulatives 0.5, 0.8, 1: levels 0.025 and 0.16 are passed at the first entry, 0.5 (not
  // exceeded by 0.5) at the second, 0.84 and 0.975 at the third.
  EXPECT_DOUBLE_EQ(fromFirst, q[0]);
  EXPECT_DOUBLE_EQ(fromFirst, q[1]);
  EXPECT_DOUBLE_EQ(fromSecond, q[2]);
  EXPECT_DOUBLE_EQ(fromThird, q[3]);
  EXPECT_DOUBLE_EQ(fromThird, q[4]);
}

// Outcomes of equal statistic are one observation: with the background-only list
// {(0.3, 0), (0.3, 0), (0.4, 1)} CL(b) at statistic 0 is 0.6 for both tied entries, not 0.3 for
// the first (which would give a mean CL(s) above 1 when many entries tie, as at w = 0).
TEST(ZuvEngine, TiedBackgroundOutcomesAreOneObservation) {
  SharedLists{{0.2, 0.8}, {0.0, 1.0}, {0.3, 0.3, 0.4}, {0.0, 0.0, 1.0}}.Fill();
  double avcls, avclsb, avclb;
  e_avcls_f(0, nullptr, nullptr, avcls, avclsb, avclb);
  EXPECT_DOUBLE_EQ(0.3 * 0.2 / 0.6 + 0.3 * 0.2 / 0.6 + 0.4 * 1.0, avcls);
  EXPECT_DOUBLE_EQ(0.3 * 0.6 + 0.3 * 0.6 + 0.4 * 1.0, avclb);
  EXPECT_DOUBLE_EQ(0.3 * 0.2 + 0.3 * 0.2 + 0.4 * 1.0, avclsb);

  float q025, q16, q50, q84, q975, pmed;
  e_avcls_f2(0, nullptr, nullptr, q025, q16, q50, q84, q975, pmed);
  const float clbAtZero = static_cast<float>(0.3f + 0.3);
  EXPECT_FLOAT_EQ(static_cast<float>(0.2 / clbAtZero), q025);
  EXPECT_FLOAT_EQ(static_cast<float>(0.2 / clbAtZero), q16);
  EXPECT_FLOAT_EQ(static_cast<float>(0.2 / clbAtZero), q50);
  EXPECT_FLOAT_EQ(1.0f, q84);
}

}  // namespace
