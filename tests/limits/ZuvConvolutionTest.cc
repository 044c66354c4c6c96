// The engine's convolution against the straightforward reference: identical lists, bit for bit,
// on adversarial small cases (ties, keys equal in single precision only, impossible outcomes,
// unsorted input) and on the example input; and the lists that e_avcls reuses equal freshly
// computed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ReferenceConvolution.hh"
#include "ScanInput.hh"
#include "zuv.hh"

namespace {

// A random list of n entries whose probabilities sum to 1 and whose statistics come from a small
// set of values, so that keys tie; some values differ only below single precision, some are
// impossible outcomes (1e25 and above). Sorted unless `sorted` is false.
OutcomeList RandomList(std::mt19937& rng, int n, bool sorted) {
  const double values[] = {0.0, 0.5, 1.0, 1.0 + 1e-9, 1.5, 2.0 - 1e-10, 2.0, 3.25, 1e25, 2e25};
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_real_distribution<double> weight(0.0, 1.0);
  OutcomeList list;
  double total = 0.0;
  for (int k = 0; k < n; ++k) {
    list.T.push_back(values[pick(rng)]);
    list.P.push_back(weight(rng));
    total += list.P.back();
  }
  for (double& p : list.P) p /= total;
  if (sorted) std::sort(list.T.begin(), list.T.end());
  return list;
}

OutcomeList EngineCombine(const OutcomeList& a, const OutcomeList& b) {
  std::vector<double> P(a.P), T(a.T);
  P.resize(zuvListSize);
  T.resize(zuvListSize);
  int n = static_cast<int>(a.P.size());
  const int n2 = static_cast<int>(b.P.size());
  e_combine(P.data(), T.data(), n, b.P.data(), b.T.data(), n2);
  P.resize(n);
  T.resize(n);
  return {P, T};
}

void ExpectIdentical(const OutcomeList& expected, const OutcomeList& actual) {
  ASSERT_EQ(expected.P.size(), actual.P.size());
  for (std::size_t k = 0; k < expected.P.size(); ++k) {
    // Bitwise equality: EXPECT_EQ on doubles compares exactly.
    ASSERT_EQ(expected.P[k], actual.P[k]) << "entry " << k;
    ASSERT_EQ(expected.T[k], actual.T[k]) << "entry " << k;
  }
}

// e_cls on (s, b, n) leaves in zuvplist the lists of the reference convolution, bit for bit.
void ExpectEngineListsMatchReference(int nchan, const double* s, const double* b, const int* n) {
  std::vector<int> order(nchan);
  e_insort(nchan, s, b, order.data());
  double cls, clsb, clb;
  e_cls(nchan, s, b, n, cls, clsb, clb);
  ExpectIdentical(
      ReferenceCombinedList(nchan, s, b, order.data(), 0),
      {{zuvplist.psb, zuvplist.psb + zuvplist.nsb}, {zuvplist.esb, zuvplist.esb + zuvplist.nsb}});
  ExpectIdentical(
      ReferenceCombinedList(nchan, s, b, order.data(), 1),
      {{zuvplist.pb, zuvplist.pb + zuvplist.nb}, {zuvplist.eb, zuvplist.eb + zuvplist.nb}});
}

TEST(ZuvConvolution, MatchesReferenceOnAdversarialLists) {
  std::mt19937 rng(12345);
  struct Sizes {
    int n, n2;
    bool sorted;
  };
  const Sizes cases[] = {{1, 1, true},    {1, 100, true},    {1190, 1, true}, {7, 3, true},
                         {300, 17, true}, {1190, 100, true}, {50, 50, false}, {1190, 2, false}};
  for (const Sizes& size : cases) {
    for (int repeat = 0; repeat < 3; ++repeat) {
      const OutcomeList a = RandomList(rng, size.n, size.sorted);
      const OutcomeList b = RandomList(rng, size.n2, size.sorted);
      SCOPED_TRACE(testing::Message() << size.n << " x " << size.n2 << " sorted " << size.sorted);
      ExpectIdentical(ReferenceCombine(a, b), EngineCombine(a, b));
    }
  }
}

// The engine keeps lists of earlier computations (the whole lists of its last input, the list
// after the channels without signal); whatever came before, its lists equal the reference.
TEST(ZuvConvolution, ListsDoNotDependOnThePreviousCall) {
  std::vector<double> s = {0.0, 0.5, 0.0, 1.2, 0.0, 0.3}, b = {0.2, 0.4, 1.5, 0.1, 0.05, 2.0};
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    const std::vector<int> n(s.size(), 0);
    ExpectEngineListsMatchReference(static_cast<int>(s.size()), s.data(), b.data(), n.data());
  };
  check("first input");
  b[2] = 1.6;
  check("background of a channel without signal changed");
  s[1] = 0.6;
  check("signal changed");
  s[0] = 0.1;
  check("a channel gained signal");
  b.push_back(0.7);
  s.push_back(0.0);
  check("a channel without signal added");
}

// Every channel carries signal, as a smooth signal template does (a peak on a floor of 1e-5):
// no channel is left out of the convolution, some have means above 30, most far below 1.
TEST(ZuvConvolution, DenseSignalListsMatchReference) {
  constexpr int kChannels = 300;
  std::vector<double> s(kChannels), b(kChannels);
  for (int i = 0; i < kChannels; ++i) {
    b[i] = 40.0 * std::pow(10.0, -4.0 * i / kChannels);
    s[i] = 1e-5 + 0.5 * std::exp(-0.01 * (i - 240) * (i - 240));
  }
  std::vector<int> n(kChannels, 0);
  n[250] = 1;
  ExpectEngineListsMatchReference(kChannels, s.data(), b.data(), n.data());
}

class ZuvExampleInput : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(input.Load(ZUV_EXAMPLE_INPUT, ChannelSet::k9598)); }
  void ScaleSignal(double w) {
    signal.resize(input.Channels());
    for (int i = 0; i < input.Channels(); ++i) signal[i] = w * input.SignalShape()[i];
  }
  static ScanInput input;
  std::vector<double> signal;
};
ScanInput ZuvExampleInput::input;

TEST_F(ZuvExampleInput, CombinedListsMatchReference) {
  ScaleSignal(1.0);
  ExpectEngineListsMatchReference(input.Channels(), signal.data(), input.Background(),
                                  input.Candidates());
}

TEST_F(ZuvExampleInput, ExpectedLevelsDoNotDependOnThePreviousCall) {
  const int nchan = input.Channels();
  const double* background = input.Background();
  double cls, clsb, clb, fresh[3], reused[3];
  ScaleSignal(2.0);
  const std::vector<double> other = signal;
  ScaleSignal(1.5);
  e_cls(nchan, other.data(), background, input.Candidates(), cls, clsb, clb);
  e_avcls(nchan, signal.data(), background, fresh[0], fresh[1], fresh[2]);

  e_cls(nchan, signal.data(), background, input.Candidates(), cls, clsb, clb);
  // A caller may scribble on the shared block between the calls.
  zuvplist.nsb = 1;
  zuvplist.psb[0] = 0.25;
  e_avcls(nchan, signal.data(), background, reused[0], reused[1], reused[2]);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(fresh[k], reused[k]);
}

}  // namespace
