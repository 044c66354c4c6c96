// The toy Monte Carlo against exact confidence levels, its edge cases, and the auxiliary
// routines (channel merging, e_psi, e_pbinom).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zuv.hh"

namespace {

struct Levels {
  double clsb, clb;
};

// P(X <= X_obs) under both hypotheses by enumerating every outcome with up to 40 counts per
// channel (the Poisson tails beyond are below 1e-20 for the means used).
Levels EnumerateLevels(const std::vector<double>& s, const std::vector<double>& b,
                       const std::vector<int>& n) {
  const int channels = static_cast<int>(s.size());
  double observed = 0.0, lnq = 0.0;
  e_dest(channels, s.data(), b.data(), n.data(), observed, lnq);
  Levels levels{0.0, 0.0};
  std::vector<int> counts(channels, 0);
  constexpr int kMaxCount = 40;
  while (true) {
    double x = 0.0, psb = 1.0, pb = 1.0;
    for (int i = 0; i < channels; ++i) {
      x += counts[i] * std::log(s[i] / b[i] + 1.0);
      psb *= std::exp(-(s[i] + b[i]) + counts[i] * std::log(s[i] + b[i]) -
                      std::lgamma(counts[i] + 1.0));
      pb *= std::exp(-b[i] + counts[i] * std::log(b[i]) - std::lgamma(counts[i] + 1.0));
    }
    if (x <= observed + 1e-12) {
      levels.clsb += psb;
      levels.clb += pb;
    }
    int i = 0;
    while (i < channels && ++counts[i] > kMaxCount) counts[i++] = 0;
    if (i == channels) break;
  }
  return levels;
}

TEST(ZuvToyMc, AgreesWithExactLevelsOfThreeChannels) {
  const std::vector<double> s = {1.0, 2.0, 0.7}, b = {2.0, 0.5, 1.0};
  const std::vector<int> n = {2, 0, 1};
  const Levels exact = EnumerateLevels(s, b, n);
  // Both lower tails are below 0.5, so the engine sums them as the enumeration does.
  ASSERT_LT(exact.clb, 0.5);

  double cls, clsb, clb;
  e_cls(3, s.data(), b.data(), n.data(), cls, clsb, clb);
  EXPECT_NEAR(exact.clsb, clsb, 2e-3);  // the engine's probability bins are 1/990 wide at most
  EXPECT_NEAR(exact.clb, clb, 2e-3);

  std::vector<int> work(3);
  double toyCls, toyClsb, toyClb;
  e_clstoymc(3, s.data(), b.data(), n.data(), work.data(), toyCls, toyClsb, toyClb);
  const double sigmaSb = std::sqrt(exact.clsb * (1.0 - exact.clsb) / 1e5);
  const double sigmaB = std::sqrt(exact.clb * (1.0 - exact.clb) / 1e5);
  const double exactCls = exact.clsb / exact.clb;
  const double sigmaS = exactCls * std::hypot(sigmaSb / exact.clsb, sigmaB / exact.clb);
  EXPECT_NEAR(exact.clsb, toyClsb, 4.0 * sigmaSb);
  EXPECT_NEAR(exact.clb, toyClb, 4.0 * sigmaB);
  EXPECT_NEAR(exactCls, toyCls, 4.0 * sigmaS);
}

TEST(ZuvToyMc, NoSignalGivesOne) {
  const double s[] = {0.0, 0.0}, b[] = {1.5, 0.2};
  const int n[] = {0, 3};
  int work[2];
  double cls, clsb, clb;
  e_clstoymc(2, s, b, n, work, cls, clsb, clb);
  EXPECT_EQ(1.0, clsb);
  EXPECT_EQ(1.0, clb);
  EXPECT_EQ(1.0, cls);
}

TEST(ZuvToyMc, EmptyChannelDrawsNoRandomNumber) {
  const double s[] = {0.4, 0.0, 1.1}, b[] = {0.8, 0.0, 0.3};
  const int n[] = {1, 0, 0};
  const double sWithout[] = {0.4, 1.1}, bWithout[] = {0.8, 0.3};
  const int nWithout[] = {1, 0};
  int work[3];
  double with[3], without[3];
  e_toyseed(99);
  e_clstoymc(3, s, b, n, work, with[0], with[1], with[2]);
  EXPECT_EQ(0, work[1]);
  e_toyseed(99);
  e_clstoymc(2, sWithout, bWithout, nWithout, work, without[0], without[1], without[2]);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(without[k], with[k]);
}

TEST(ZuvAuxiliary, ChannelMerging) {
  struct Case {
    std::vector<double> s, b;
    std::vector<int> n;
    std::vector<double> mergedS;
  };
  const double w08 = std::exp(0.08) - 1.0, w16 = std::exp(0.16) - 1.0, w05 = std::exp(0.05) - 1.0;
  const Case cases[] = {
      // Weights 0.05 apart merge.
      {{w05, 0.0}, {1.0, 2.0}, {1, 2}, {w05}},
      // Weights 0, 0.08, 0.16 (given in another order): the reference stays at the first weight
      // of a group, so 0.16 opens a second group.
      {{w16, 0.0, w08}, {1.0, 1.0, 1.0}, {0, 1, 2}, {w08, w16}},
      {{}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> s = c.s, b = c.b;
    std::vector<int> n = c.n;
    int nchan = static_cast<int>(s.size());
    e_simadd(nchan, s.data(), b.data(), n.data());
    ASSERT_EQ(c.mergedS.size(), static_cast<std::size_t>(nchan));
    for (int k = 0; k < nchan; ++k) EXPECT_DOUBLE_EQ(c.mergedS[k], s[k]) << k;
  }
  std::vector<double> s = {w16, 0.0, w08}, b = {1.0, 1.0, 1.0};
  std::vector<int> n = {5, 1, 2};
  int nchan = 3;
  e_simadd(nchan, s.data(), b.data(), n.data());
  EXPECT_EQ(2.0, b[0]);
  EXPECT_EQ(3, n[0]);
  EXPECT_EQ(5, n[1]);

  double w = 0.0;
  e_simadda(1.0, 0.0, w);
  EXPECT_EQ(1e20, w);
  e_simadda(-1.0, 2.0, w);
  EXPECT_EQ(0.0, w);
}

TEST(ZuvAuxiliary, ProductOfUniformsAndBinomial) {
  EXPECT_DOUBLE_EQ(0.3, e_psi(1, 0.3));
  EXPECT_DOUBLE_EQ(0.3 * (1.0 - std::log(0.3)), e_psi(2, 0.3));
  const double l = -std::log(0.3);
  EXPECT_DOUBLE_EQ(0.3 * (1.0 + l + l * l / 2.0), e_psi(3, 0.3));
  EXPECT_EQ(1.0, e_pbinom(0, 0, 0.4));
  EXPECT_DOUBLE_EQ(10.0 * 0.09 * 0.343, e_pbinom(2, 5, 0.3));
}

}  // namespace
