// Expected bands and the 95% CL limit search: the bracketing and refinement rules on synthetic
// targets, the closed forms of a one-channel experiment, and the quantile routines on hand-made
// lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SharedLists.hh"
#include "zuv.hh"

namespace {

// A synthetic target: the level as a function of the scale, read from the scaled signal of the
// first channel (the caller's signal is 1); every evaluated scale is recorded.
std::vector<double> evaluated;
std::function<double(double)> levelOf;

void SyntheticTarget(const int&, const double s[], const double*, const int*, double& cl) {
  evaluated.push_back(s[0]);
  cl = levelOf(s[0]);
}

double Search(std::function<double(double)> level) {
  levelOf = std::move(level);
  evaluated.clear();
  const double s[] = {1.0}, b[] = {1.0};
  const int n[] = {0};
  double s95 = -1.0;
  e_s95aux(1, s, b, n, SyntheticTarget, s95);
  return s95;
}

TEST(ZuvLimitSearch, LevelOfExactlyFivePercentAtTheStart) {
  EXPECT_EQ(1.0, Search([](double x) { return x == 1.0 ? 0.05 : 0.5; }));
  EXPECT_EQ(1u, evaluated.size());
}

TEST(ZuvLimitSearch, NoBracketGivesZeroAndAMessage) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(0.0, Search([](double) { return 0.01; }));
  EXPECT_EQ("e_s95: could not find s95 within 2**32 of original guess\n",
            testing::internal::GetCapturedStdout());
  ASSERT_EQ(32u, evaluated.size());
  EXPECT_EQ(std::ldexp(1.0, -31), evaluated.back());
}

TEST(ZuvLimitSearch, BracketAndLogarithmicInterpolation) {
  // ln CL is linear in the scale, so the first interpolation lands on the solution 1 + ln(4)/2.
  const double s95 = Search([](double x) { return 0.2 * std::exp(-2.0 * (x - 1.0)); });
  ASSERT_GE(evaluated.size(), 3u);
  EXPECT_EQ(1.0, evaluated[0]);
  EXPECT_EQ(2.0, evaluated[1]);
  EXPECT_NEAR(1.0 + std::log(4.0) / 2.0, evaluated[2], 1e-12);
  EXPECT_NEAR(1.0 + std::log(4.0) / 2.0, s95, 1e-3);
}

TEST(ZuvLimitSearch, MidpointWhenABracketLevelIsNotPositive) {
  Search([](double x) { return x < 1.5 ? 0.06 : 0.0; });
  ASSERT_GE(evaluated.size(), 3u);
  EXPECT_EQ(1.5, evaluated[2]);
}

TEST(ZuvLimitSearch, SmallScaleChangeNextToTheUpperBracketReturnsIt) {
  // The level crosses 0.05 at 1.2 (bracket [1, 2]); from the first trial on the interpolation
  // moves by less than 0.1% per step with levels above 0.05. The stalled side is bisected until
  // the upper bracket lies within 0.1% of the trial, and that upper bracket is returned.
  const double s95 = Search([](double x) { return x < 1.2 ? 0.0500001 : 0.01; });
  EXPECT_GE(s95, 1.2);
  EXPECT_LT(s95, 1.2 * 1.002);
}

// One channel with b = 1, n = 0 and signal 1 x scale: CL(s) = e^-scale, so the observed limit is
// ln 20. At the background-only median (one count) CL(s) = e^-scale (2 + scale) / 2, whose
// logarithm is convex: the interpolations approach the solution from below in ever smaller steps,
// and the search must still end next to it, not at the upper bracket 8 of the doubling.
TEST(ZuvLimitSearch, OneChannelClosedForms) {
  const double s[] = {1.0}, b[] = {1.0};
  const int n[] = {0};
  double observed = 0.0, median = 0.0;
  e_s95(1, s, b, n, observed);
  EXPECT_GT(observed, std::log(20.0) - 1e-9);
  EXPECT_LT(observed, std::log(1.0 / 0.049) + 1e-9);

  double lo = 1.0, hi = 10.0;  // bisection of e^-x (2 + x) / 2 = 0.05
  for (int k = 0; k < 100; ++k) {
    const double x = (lo + hi) / 2.0;
    (std::exp(-x) * (2.0 + x) / 2.0 > 0.05 ? lo : hi) = x;
  }
  e_s95med(1, s, b, n, median);
  EXPECT_GT(median, lo - 1e-6);  // the search ends where the level is in (0.049, 0.05]
  EXPECT_LT(median, lo + 0.025);

  double withExpected = 0.0, expected[zuvLevels];
  e_s95_withexpect(1, s, b, n, withExpected, expected);
  EXPECT_EQ(observed, withExpected);
  EXPECT_EQ(median, expected[2]);
  for (int l = 0; l + 1 < zuvLevels; ++l) EXPECT_GE(expected[l], expected[l + 1]) << l;
}

class ZuvQuantiles : public testing::Test {
 protected:
  void SetUp() override { kThreeOutcomes.Fill(); }
};

TEST_F(ZuvQuantiles, ExpectedClsAtBackgroundQuantiles) {
  float q025, q16, q50, q84, q975, pmed;
  e_avcls_f2(1, nullptr, nullptr, q025, q16, q50, q84, q975, pmed);
  const double f1 = 0.8f, f2 = static_cast<float>(f1 + 0.15);
  EXPECT_FLOAT_EQ(static_cast<float>(0.5 / f1), q025);
  EXPECT_FLOAT_EQ(static_cast<float>(0.5 / f1), q16);
  EXPECT_FLOAT_EQ(static_cast<float>(0.5 / f1), q50);
  EXPECT_FLOAT_EQ(static_cast<float>(0.8 / f2), q84);
  EXPECT_FLOAT_EQ(1.0f, q975);
  EXPECT_FLOAT_EQ(0.2f, pmed);  // b-only probability at or above the s+b median (statistic 1)
}

TEST_F(ZuvQuantiles, StatisticQuantilesIncludingZero) {
  // The background-only median is the statistic 0 of the first entry (cumulative 0.8).
  double tmedb = -1.0, tsb[zuvLevels], tb[zuvLevels];
  e_tstatmed(tmedb, tsb);
  EXPECT_EQ(0.0, tmedb);
  const std::vector<double> expectedSb = {0.0, 0.0, 1.0, 2.0, 2.0};
  EXPECT_EQ(expectedSb, std::vector<double>(tsb, tsb + zuvLevels));
  e_tstatmed2(tb, tsb);
  const std::vector<double> expectedB = {0.0, 0.0, 0.0, 1.0, 2.0};
  EXPECT_EQ(expectedB, std::vector<double>(tb, tb + zuvLevels));
  EXPECT_EQ(expectedSb, std::vector<double>(tsb, tsb + zuvLevels));
}

}  // namespace
