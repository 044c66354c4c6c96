// zuv: the CLs engine, the expected bands and limit search, and the auxiliary routines.
#include "zuv.hh"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "BinnedWalk.hh"
#include "RoundTrip.hh"
#include "SortKeys.hh"

thread_local ZuvPlist zuvplist;
thread_local ZuvOut zuvout;

namespace {

constexpr double kImpossible = 1e25;         // statistic of an outcome impossible under b only
constexpr float kNoBackgroundRatio = 1e20f;  // s/b of a channel without background
constexpr int kPaddedPairs = (zuvListSize + 1) * zuvChannelList;  // rows with end words
constexpr int kFactorials = 101;                                  // k! tabulated for k = 0..100
constexpr double kLevels[zuvLevels] = {0.025, 0.16, 0.5, 0.84, 0.975};
constexpr float kLevelsSingle[zuvLevels] = {0.025f, 0.16f, 0.5f, 0.84f, 0.975f};
constexpr double kClsTarget = 0.05;
constexpr double kLargestCount = 2147483647.0;  // candidate counts are 32-bit integers

// Every fatal condition of the library ends the program here, after its lines were printed.
[[noreturn]] void Stop() {
  std::cout.flush();
  std::exit(EXIT_FAILURE);
}

void CheckCapacity(int nchan) {
  if (nchan <= maxbin) return;
  std::cout << "Channel count " << nchan << " Exceeds internal limit: " << maxbin << '\n'
            << "Please increase maxbin in zuv and recompile.\n"
            << "Fatal error.\n";
  Stop();
}

// x^m by repeated squaring, as Fortran evaluates x**m for an integer m.
double IntegerPower(double x, int m) {
  unsigned int e = m < 0 ? -static_cast<unsigned int>(m) : static_cast<unsigned int>(m);
  double y = (e & 1u) ? x : 1.0;
  while (e >>= 1) {
    x = x * x;
    if (e & 1u) y = y * x;
  }
  return m < 0 ? 1.0 / y : y;
}

bool NonNegativeFinite(const double* p, int n) {
  return std::all_of(p, p + n, [](double x) { return std::isfinite(x) && x >= 0.0; });
}

// The combined outcome list of one hypothesis, kept with the input it was built from: the lists
// depend on s, b, the channel order and the hypothesis only, so a repeated computation for the
// same input (e_avcls after e_cls) takes them from here instead of convolving again.
struct ListMemo {
  bool valid = false;
  int nchan = 0;
  double s[maxbin];
  double b[maxbin];
  int order[maxbin];
  int entries = 0;
  double P[zuvListSize];
  double T[zuvListSize];

  bool Matches(int count, const double* sIn, const double* bIn, const int* orderIn) const {
    return valid && nchan == count && std::equal(sIn, sIn + count, s) &&
           std::equal(bIn, bIn + count, b) && std::equal(orderIn, orderIn + count, order);
  }
  void Remember(int count, const double* sIn, const double* bIn, const int* orderIn) {
    nchan = count;
    std::copy(sIn, sIn + count, s);
    std::copy(bIn, bIn + count, b);
    std::copy(orderIn, orderIn + count, order);
    valid = true;
  }
};
thread_local ListMemo memo[2];

// The channels without signal come first in the channel order (s/b = 0), and their outcome
// lists do not depend on the hypothesis (the mean is b either way) nor on the signal scale: the
// combined list after them is the same for both hypotheses and for every point of a scan. It is
// kept with the backgrounds and channel indices it was built from.
struct NoSignalPrefix {
  bool valid = false;
  int length = 0;
  int order[maxbin];
  double b[maxbin];
  int entries = 0;
  double P[zuvListSize];
  double T[zuvListSize];

  bool Matches(int count, const int* orderIn, const double* bIn) const {
    if (!valid || length != count) return false;
    for (int k = 0; k < count; ++k) {
      if (order[k] != orderIn[k] || b[k] != bIn[orderIn[k]]) return false;
    }
    return true;
  }
  void Remember(int count, const int* orderIn, const double* bIn, const ListMemo& list) {
    length = count;
    for (int k = 0; k < count; ++k) {
      order[k] = orderIn[k];
      b[k] = bIn[orderIn[k]];
    }
    entries = list.entries;
    std::copy(list.P, list.P + entries, P);
    std::copy(list.T, list.T + entries, T);
    valid = true;
  }
};
thread_local NoSignalPrefix noSignalPrefix;

void BuildCombinedList(ListMemo& list, int nchan, const double* s, const double* b,
                       const int* order, int hypothesis) {
  list.valid = false;
  int prefix = 0;
  while (prefix < nchan && s[order[prefix]] == 0.0) ++prefix;
  double channelP[zuvChannelList];
  double channelT[zuvChannelList];
  int channelEntries = 0;
  const auto convolve = [&](int k) {
    const int c = order[k];
    e_estlist(s[c], b[c], channelP, channelT, channelEntries, hypothesis);
    e_combine(list.P, list.T, list.entries, channelP, channelT, channelEntries);
  };
  if (noSignalPrefix.Matches(prefix, order, b)) {
    list.entries = noSignalPrefix.entries;
    std::copy(noSignalPrefix.P, noSignalPrefix.P + list.entries, list.P);
    std::copy(noSignalPrefix.T, noSignalPrefix.T + list.entries, list.T);
  } else {
    e_estlist(0.0, 0.0, list.P, list.T, list.entries, hypothesis);
    for (int k = 0; k < prefix; ++k) convolve(k);
    noSignalPrefix.Remember(prefix, order, b, list);
  }
  for (int k = prefix; k < nchan; ++k) convolve(k);
  list.Remember(nchan, s, b, order);
}

double SumSignal(int nchan, const double* s) {
  double total = 0.0;
  for (int i = 0; i < nchan; ++i) total += s[i];
  return total;
}

// Sum of p over the entries of a list whose statistic is at most x (all entries, in order).
double SumAtOrBelow(int entries, const double* p, const double* t, double x) {
  double sum = 0.0;
  for (int k = 0; k < entries; ++k) {
    if (t[k] <= x) sum += p[k];
  }
  return sum;
}

// Adds to sum, in order, the probabilities p of the entries from k on whose statistic t equals
// `value`, and returns the last of them (k - 1 when there is none).
template <typename Sum>
int AddTied(const double* t, const double* p, int n, int k, double value, Sum& sum) {
  int last = k - 1;
  for (; last + 1 < n && t[last + 1] == value; ++last) sum = static_cast<Sum>(sum + p[last + 1]);
  return last;
}

// Scaled copy of the signal handed to the targets of the limit search.
thread_local double scaledSignal[maxbin];

double EvaluateAtScale(ZuvTarget target, int nchan, const double* s, const double* b, const int* n,
                       double scale) {
  for (int i = 0; i < nchan; ++i) scaledSignal[i] = s[i] * scale;
  double cl = 0.0;
  target(nchan, scaledSignal, b, n, cl);
  return cl;
}

// Statistic at the first entry whose single-precision cumulative exceeds each level.
void StatisticQuantiles(int entries, const double* p, const double* t, double quantile[],
                        int levels, const float* level) {
  bool set[zuvLevels] = {};
  std::fill(quantile, quantile + levels, 0.0);
  float cumulative = 0.0f;
  for (int k = 0; k < entries; ++k) {
    cumulative = static_cast<float>(cumulative + p[k]);
    for (int l = 0; l < levels; ++l) {
      if (!set[l] && cumulative > level[l]) {
        quantile[l] = t[k];
        set[l] = true;
      }
    }
  }
}

}  // namespace

// ---- CLs engine -------------------------------------------------------------------------------

void e_cls(const int& nchan, const double s[], const double b[], const int n[], double& cls,
           double& clsb, double& clb) {
  thread_local int order[maxbin];
  e_insort(nchan, s, b, order);
  e_calcsb(nchan, s, b, n, clsb, order);
  e_calcb(nchan, s, b, n, clb, order);
  cls = clb > 1e-10 ? clsb / clb : 1.0;
}

void e_calcsb(const int& nchan, const double s[], const double b[], const int n[], double& cl,
              const int order[]) {
  e_calc(nchan, s, b, n, cl, 0, order);
}

void e_calcb(const int& nchan, const double s[], const double b[], const int n[], double& cl,
             const int order[]) {
  e_calc(nchan, s, b, n, cl, 1, order);
}

void e_calc(const int& nchan, const double s[], const double b[], const int n[], double& cl,
            const int& hypothesis, const int order[]) {
  cl = 0.0;
  e_check(nchan, s, b, n);
  const bool signalPlusBackground = hypothesis == 0;
  ListMemo& list = memo[signalPlusBackground ? 0 : 1];
  if (!list.Matches(nchan, s, b, order)) BuildCombinedList(list, nchan, s, b, order, hypothesis);

  double* p = signalPlusBackground ? zuvplist.psb : zuvplist.pb;
  double* t = signalPlusBackground ? zuvplist.esb : zuvplist.eb;
  (signalPlusBackground ? zuvplist.nsb : zuvplist.nb) = list.entries;
  std::copy(list.P, list.P + list.entries, p);
  std::copy(list.T, list.T + list.entries, t);

  double observed = 0.0;
  double lnQ = 0.0;
  e_dest(nchan, s, b, n, observed, lnQ);
  zuvout.xobs = std::exp(lnQ);

  // The smaller tail is summed; outcomes tied with the observation count in the lower tail only.
  cl = SumAtOrBelow(list.entries, p, t, observed);
  if (cl > 0.5) {
    double upper = 0.0;
    for (int k = 0; k < list.entries; ++k) {
      if (t[k] >= observed) upper += p[k];
    }
    cl = 1.0 - upper;
  }
}

void e_insort(const int& nchan, const double s[], const double b[], int order[]) {
  CheckCapacity(nchan);
  thread_local std::uint64_t keys[maxbin];
  for (int i = 0; i < nchan; ++i) {
    const float ratio = b[i] > 0.0 ? static_cast<float>(s[i] / b[i]) : kNoBackgroundRatio;
    keys[i] = zuvdetail::PackKey(ratio, static_cast<std::uint32_t>(i));
  }
  // Channels of equal single-precision s/b keep increasing channel index: the word of a ratio
  // holds the index below it, so the order does not depend on the machine or the sort.
  std::sort(keys, keys + std::max(nchan, 0));
  for (int k = 0; k < nchan; ++k) order[k] = static_cast<int>(keys[k] & 0xFFFFFFFFu);
}

void e_check(const int& nchan, const double s[], const double b[], const int n[]) {
  CheckCapacity(nchan);
  for (int i = 0; i < nchan; ++i) {
    const int channel = i + 1;
    if (b[i] < 0.0) {
      std::cout << "Negative expected background: " << channel << ' ' << RoundTrip(b[i]) << '\n';
    }
    if (s[i] < 0.0) {
      std::cout << "Negative expected signal: " << channel << ' ' << RoundTrip(s[i]) << '\n';
    }
    if (n[i] < 0) std::cout << "Negative candidate count: " << channel << ' ' << n[i] << '\n';
    if (b[i] == 0.0 && n[i] > 0) {
      std::cout << "No BG but have a candidate " << channel << ' ' << RoundTrip(b[i]) << ' ' << n[i]
                << '\n';
    }
  }
}

void e_estlist(const double& s, const double& b, double P[], double T[], int& N,
               const int& hypothesis) {
  double lnq = 0.0;
  if (s <= 0.0 && b <= 0.0) {
    N = 1;
    P[0] = 1.0;
    T[0] = 0.0;
    return;
  }
  const double mu = hypothesis == 0 ? s + b : b;
  if (!(mu <= 0.0) && !(mu + 5.0 * std::sqrt(mu) < kLargestCount)) {
    std::cout << "Channel mean beyond 32-bit candidate counts in e_estlist: " << RoundTrip(mu)
              << '\n';
    Stop();
  }
  if (mu > 30.0) {
    // Thirty outcomes spaced sigma/3 apart over mu +- 5 sigma, renormalised.
    constexpr int kWide = 30;
    const double sigma = std::sqrt(mu);
    const double lo = mu - 5.0 * sigma;
    const double step = 10.0 * sigma / 30.0;
    double total = 0.0;
    for (int k = 0; k < kWide; ++k) {
      const int m = static_cast<int>(std::lround(lo + k * step));
      e_poiss(mu, m, P[k]);
      e_estimator(s, b, m, T[k], lnq);
      total += P[k];
    }
    for (int k = 0; k < kWide; ++k) P[k] = P[k] / total;
    N = kWide;
    return;
  }
  double cum = 0.0;
  N = 0;
  for (int m = 0; m < zuvChannelList - 1; ++m) {
    N = m + 1;
    e_estimator(s, b, m, T[m], lnq);
    if (T[m] >= kImpossible) {
      P[m] = 1.0 - cum;
    } else {
      e_poiss(mu, m, P[m]);
    }
    cum = cum + P[m];
    if (cum > 0.99999) break;
  }
  if (cum < 1.0) {
    T[N] = T[N - 1] + 1.0;
    P[N] = 1.0 - cum;
    ++N;
  } else if (cum > 1.00000001) {
    std::cout << "Invalid psum in e_estlist: " << RoundTrip(cum) << '\n';
    Stop();
  }
}

void e_estimator(const double& s, const double& b, const int& n, double& t, double& lnq) {
  if (b <= 0.0 && n > 0) {
    t = kImpossible;
    lnq = kImpossible;
    return;
  }
  if (b == 0.0 && (s == 0.0 || n == 0)) {
    t = 0.0;
  } else {
    t = n * std::log(s / b + 1.0);
  }
  lnq = t - s;
}

void e_combine(double P[], double T[], int& N, const double P2[], const double T2[],
               const int& N2) {
  if (N < 0 || N > zuvListSize || N2 < 0 || N2 > zuvChannelList) {
    std::cout << "List sizes outside the workspace in e_combine: " << N << ' ' << N2 << '\n';
    Stop();
  }
  // Pair words row by row, one row per outcome j of the channel, each row followed by an end
  // word for MergeRows. A row is sorted when the statistics T are (keys and indices grow along
  // it); otherwise the rows are packed together and sorted as natural runs.
  thread_local std::uint64_t words[kPaddedPairs];
  thread_local std::uint64_t spare[kPaddedPairs];
  const int count = N * N2;
  bool rowsSorted = true;
  for (int j = 0; j < N2; ++j) {
    const double t2 = T2[j];
    std::uint64_t* row = words + static_cast<std::ptrdiff_t>(j) * (N + 1);
    const std::uint32_t run = static_cast<std::uint32_t>(j) << 16;
    for (int i = 0; i < N; ++i) {
      const double sum = T[i] + t2;
      const double capped = sum > kImpossible ? kImpossible : sum;
      const bool impossible = t2 >= kImpossible || T[i] >= kImpossible;
      row[i] = zuvdetail::PackKey(static_cast<float>(impossible ? kImpossible : capped),
                                  run | static_cast<std::uint32_t>(i));
    }
    for (int i = 1; i < N; ++i) rowsSorted = rowsSorted && row[i - 1] < row[i];
    row[N] = zuvdetail::kEndOfRow;
  }
  // Pairs of equal single-precision key keep increasing pair number k = j N + i: the word of a
  // key holds (j, i) below it, so the order does not depend on the machine or the sort; and the
  // bin boundaries, which depend on that order, do not either.
  const std::uint64_t* sorted = nullptr;
  if (rowsSorted) {
    sorted = zuvdetail::MergeRows(words, spare, N2, N);
  } else {
    for (int j = 1; j < N2; ++j) {
      std::copy(words + j * (N + 1), words + j * (N + 1) + N, words + j * N);
    }
    sorted = zuvdetail::SortRuns(words, spare, count);
  }

  thread_local BinnedWalk walk;
  walk.Start(P, T, P2, T2);
  walk.All(sorted, count, NonNegativeFinite(P, N) && NonNegativeFinite(P2, N2));
  const int entries = walk.Entries();
  for (int k = 0; k < entries; ++k) {
    P[k] = k == 0 ? walk.Cumulative(0) : walk.Cumulative(k) - walk.Cumulative(k - 1);
    T[k] = walk.Statistic(k);
  }
  N = entries;
}

void e_probbin(const double& cum, int& ibin) {
  // A NaN cumulative (from invalid channel values) is refused like a negative one.
  if (!(cum >= 0.0)) {
    std::cout << "Negative probability sent to e_probbin " << RoundTrip(cum) << '\n';
    Stop();
  }
  if (cum > zuvLargestCumulative) {
    std::cout << "Probability bigger than 1 sent to e_probbin " << RoundTrip(cum) << '\n';
    Stop();
  }
  if (cum == 0.0) {
    ibin = 1;
    return;
  }
  const double L = std::log10(cum);
  if (L < -10.0) {
    ibin = 1;
  } else if (L < -2.0) {
    ibin = 2 + static_cast<int>(20.0 * (L + 10.0));
  } else {
    ibin = 162 + static_cast<int>(990.0 * (cum - 0.01));
  }
}

void e_dest(const int& nchan, const double s[], const double b[], const int n[], double& X,
            double& L) {
  X = 0.0;
  L = 0.0;
  for (int i = 0; i < nchan; ++i) {
    double t = 0.0;
    double lnq = 0.0;
    e_estimator(s[i], b[i], n[i], t, lnq);
    if (t >= kImpossible) {
      X = kImpossible;
      L = kImpossible;
    } else {
      X = X + t;
      L = L + lnq;
    }
  }
}

void e_poiss(const double& mu, const int& n, double& p) {
  if (n >= 100) {
    p = std::exp(-(n - mu) * (n - mu) / (2.0 * mu)) / std::sqrt(6.28318530717958 * mu);
  } else if (mu < 1e-6 && n == 0) {
    p = 1.0;
  } else {
    p = IntegerPower(mu, n) * std::exp(-mu) / e_factorial(n);
  }
}

double e_factorial(const int& n) {
  // Filled on the first call, once for all threads.
  static const std::array<double, kFactorials> table = [] {
    std::array<double, kFactorials> values{};
    for (int k = 0; k < kFactorials; ++k) values[k] = e_f2(k);
    return values;
  }();
  return n >= 0 && n < kFactorials ? table[n] : e_f2(n);
}

double e_f2(const int& n) {
  double product = 1.0;
  for (int k = 2; k <= n; ++k) product *= k;
  return product;
}

// ---- Expected confidence levels ----------------------------------------------------------------

void e_avcls(const int& nchan, const double s[], const double b[], double& avcls, double& avclsb,
             double& avclb) {
  static const int noCandidates[maxbin] = {};
  double cls = 0.0;
  double clsb = 0.0;
  double clb = 0.0;
  e_cls(nchan, s, b, noCandidates, cls, clsb, clb);
  e_avcls_f(nchan, s, b, avcls, avclsb, avclb);
}

void e_avcls_f(const int& /*nchan*/, const double* /*s*/, const double* /*b*/, double& avcls,
               double& avclsb, double& avclb) {
  avcls = 0.0;
  avclsb = 0.0;
  avclb = 0.0;
  // CL(b) with the observation at eb(k) counts every entry tied with it: outcomes of equal
  // statistic (the many of statistic 0, for one) are one observation, not a partial sum.
  double clb = 0.0;
  int tiedEnd = -1;  // last entry of the run of equal statistics that holds k
  double clsb = 0.0;
  int next = 0;  // first s+b entry not yet counted
  for (int k = 0; k < zuvplist.nb; ++k) {
    if (k > tiedEnd)
      tiedEnd = AddTied(zuvplist.eb, zuvplist.pb, zuvplist.nb, k, zuvplist.eb[k], clb);
    while (next < zuvplist.nsb && zuvplist.esb[next] <= zuvplist.eb[k]) {
      clsb += zuvplist.psb[next++];
    }
    if (zuvplist.pb[k] != 0.0) {
      avclb += zuvplist.pb[k] * clb;
      avclsb += zuvplist.pb[k] * clsb;
      avcls += zuvplist.pb[k] * clsb / clb;
    }
  }
}

void e_clb_lr(const int& nchan, const double s[], const double b[], const int n[], double& r) {
  const double signal = SumSignal(nchan, s);
  double observed = 0.0;
  double lnQ = 0.0;
  e_dest(nchan, s, b, n, observed, lnQ);
  r = 0.0;
  for (int j = 0; j < zuvplist.nsb; ++j) {
    if (zuvplist.esb[j] > observed) r += zuvplist.psb[j] * std::exp(signal - zuvplist.esb[j]);
  }
}

void e_avclb_lr(const int& nchan, const double s[], const double* /*b*/, double q[zuvLevels]) {
  const double signal = SumSignal(nchan, s);
  std::fill(q, q + zuvLevels, 0.0);
  double cum = 0.0;
  for (int m = 0; m < zuvplist.nsb; ++m) {
    cum = cum + zuvplist.psb[m];
    for (int l = 0; l < zuvLevels; ++l) {
      if (cum > kLevels[l] && q[l] == 0.0) {
        for (int j = m; j < zuvplist.nsb; ++j) {
          q[l] += zuvplist.psb[j] * std::exp(signal - zuvplist.esb[j]);
        }
      }
    }
  }
}

// ---- Expected bands and limit search -----------------------------------------------------------

void e_avcls_f2(const int& /*nchan*/, const double* /*s*/, const double* /*b*/, float& q025,
                float& q16, float& q50, float& q84, float& q975, float& pmed) {
  float* quantile[zuvLevels] = {&q025, &q16, &q50, &q84, &q975};
  for (float* q : quantile) *q = 0.0f;
  pmed = 0.0f;
  float F = 0.0f;
  for (int k = 0; k < zuvplist.nb; ++k) {
    F = static_cast<float>(F + zuvplist.pb[k]);
    for (int l = 0; l < zuvLevels; ++l) {
      if (F > kLevelsSingle[l] && *quantile[l] == 0.0f) {
        const double clsb = SumAtOrBelow(zuvplist.nsb, zuvplist.psb, zuvplist.esb, zuvplist.eb[k]);
        float clb = F;  // CL(b) at eb(k), with the entries tied with k (see e_avcls_f)
        AddTied(zuvplist.eb, zuvplist.pb, zuvplist.nb, k + 1, zuvplist.eb[k], clb);
        *quantile[l] = static_cast<float>(clsb / clb);
      }
    }
  }
  float G = 0.0f;
  for (int m = 0; m < zuvplist.nsb; ++m) {
    G = static_cast<float>(G + zuvplist.psb[m]);
    if (G > 0.5f && pmed == 0.0f) {
      for (int k = 0; k < zuvplist.nb; ++k) {
        if (zuvplist.esb[m] <= zuvplist.eb[k]) pmed = static_cast<float>(pmed + zuvplist.pb[k]);
      }
    }
  }
}

namespace {

// CLs with the observation placed at one background-only quantile (0 = level 0.025 ... 4 = 0.975).
double ExpectedCls(int nchan, const double* s, const double* b, const int* n, int level) {
  double cls = 0.0;
  double clsb = 0.0;
  double clb = 0.0;
  e_cls(nchan, s, b, n, cls, clsb, clb);
  float q[zuvLevels];
  float pmed = 0.0f;
  e_avcls_f2(nchan, s, b, q[0], q[1], q[2], q[3], q[4], pmed);
  return q[level];
}

}  // namespace

void e_cls_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  double clsb = 0.0;
  double clb = 0.0;
  e_cls(nchan, s, b, n, cl, clsb, clb);
}

void e_clsmed_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  cl = ExpectedCls(nchan, s, b, n, 2);
}

void e_clsm68_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  cl = ExpectedCls(nchan, s, b, n, 3);
}

void e_clsm95_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  cl = ExpectedCls(nchan, s, b, n, 4);
}

void e_clsp68_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  cl = ExpectedCls(nchan, s, b, n, 1);
}

void e_clsp95_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl) {
  cl = ExpectedCls(nchan, s, b, n, 0);
}

void e_s95aux(const int& nchan, const double s[], const double b[], const int n[], ZuvTarget target,
              double& s95) {
  CheckCapacity(nchan);
  double scale = 1.0;
  bool found = false;
  double lo = 0.0, hi = 0.0, clLo = 0.0, clHi = 0.0, first = 0.0, previous = 0.0;
  // Bracketing: halve or double the scale until the level crosses 0.05.
  for (int k = 1; k <= 32 && !found; ++k) {
    const double cl = EvaluateAtScale(target, nchan, s, b, n, scale);
    if (k == 1) first = previous = cl;
    if (cl < kClsTarget) {
      if (first > kClsTarget) {
        found = true;
        hi = scale;
        clHi = cl;
        lo = scale / 2.0;
        clLo = previous;
      }
      previous = cl;
      scale = scale / 2.0;
    } else if (cl > kClsTarget) {
      if (first < kClsTarget) {
        found = true;
        lo = scale;
        clLo = cl;
        hi = 2.0 * scale;
        clHi = previous;
      }
      previous = cl;
      scale = 2.0 * scale;
    } else if (cl == kClsTarget) {
      s95 = scale;
      return;
    }
  }
  scale = hi;
  if (!found) {
    std::cout << "e_s95: could not find s95 within 2**32 of original guess\n";
    s95 = 0.0;
    return;
  }
  // Refinement: interpolate linearly in ln CL between the bracket ends.
  bool bisect = false;
  for (int k = 0; k < 30; ++k) {
    const double prev = scale;
    if (bisect || clLo <= 0.0 || clHi <= 0.0 || clLo == clHi) {
      scale = (lo + hi) / 2.0;
    } else {
      scale = lo + (std::log(kClsTarget) - std::log(clLo)) * (lo - hi) /
                       (std::log(clLo) - std::log(clHi));
    }
    bisect = false;
    const double cl = EvaluateAtScale(target, nchan, s, b, n, scale);
    if (0.049 < cl && cl < kClsTarget) {
      s95 = scale;
      return;
    }
    if (std::fabs(prev / scale - 1.0) < 0.001) {
      if (!(cl > kClsTarget)) {
        s95 = scale;
        return;
      }
      // Converged on the allowed side: the upper bracket is the answer when it is as close.
      // Where ln CL is convex the interpolation only creeps up from below and the upper bracket
      // may still be the far end of the doubling (up to twice the limit): bisect once instead.
      if (std::fabs(hi / scale - 1.0) < 0.001) {
        s95 = hi;
        return;
      }
      bisect = true;
    }
    if (cl > kClsTarget) {
      lo = scale;
      clLo = cl;
    } else if (cl < kClsTarget) {
      hi = scale;
      clHi = cl;
    }
  }
  s95 = scale;
}

void e_s95(const int& nchan, const double s[], const double b[], const int n[], double& s95) {
  e_s95aux(nchan, s, b, n, e_cls_rt, s95);
}

void e_s95med(const int& nchan, const double s[], const double b[], const int n[], double& s95) {
  e_s95aux(nchan, s, b, n, e_clsmed_rt, s95);
}

void e_s95_withexpect(const int& nchan, const double s[], const double b[], const int n[],
                      double& s95, double s95exp[zuvLevels]) {
  constexpr ZuvTarget kExpected[zuvLevels] = {e_clsm95_rt, e_clsm68_rt, e_clsmed_rt, e_clsp68_rt,
                                              e_clsp95_rt};
  e_s95aux(nchan, s, b, n, e_cls_rt, s95);
  for (int l = 0; l < zuvLevels; ++l) e_s95aux(nchan, s, b, n, kExpected[l], s95exp[l]);
}

void e_tstatmed(double& tmedb, double tsb[zuvLevels]) {
  StatisticQuantiles(zuvplist.nsb, zuvplist.psb, zuvplist.esb, tsb, zuvLevels, kLevelsSingle);
  StatisticQuantiles(zuvplist.nb, zuvplist.pb, zuvplist.eb, &tmedb, 1, &kLevelsSingle[2]);
}

void e_tstatmed2(double tb[zuvLevels], double tsb[zuvLevels]) {
  StatisticQuantiles(zuvplist.nsb, zuvplist.psb, zuvplist.esb, tsb, zuvLevels, kLevelsSingle);
  StatisticQuantiles(zuvplist.nb, zuvplist.pb, zuvplist.eb, tb, zuvLevels, kLevelsSingle);
}

// ---- Auxiliary routines ------------------------------------------------------------------------

void e_simadda(const double& s, const double& b, double& w) {
  if (b <= 0.0) {
    w = 1e20;
  } else if (s <= 0.0) {
    w = 0.0;
  } else {
    w = std::log(s / b + 1.0);
  }
}

void e_simadd(int& nchan, double s[], double b[], int n[]) {
  thread_local int order[maxbin];
  thread_local double sOrdered[maxbin];
  thread_local double bOrdered[maxbin];
  thread_local int nOrdered[maxbin];
  if (nchan <= 0) return;
  e_insort(nchan, s, b, order);
  for (int k = 0; k < nchan; ++k) {
    sOrdered[k] = s[order[k]];
    bOrdered[k] = b[order[k]];
    nOrdered[k] = n[order[k]];
  }
  int groups = 0;
  double reference = 0.0;
  for (int k = 0; k < nchan; ++k) {
    double w = 0.0;
    e_simadda(sOrdered[k], bOrdered[k], w);
    if (groups == 0 || std::fabs(w - reference) > 0.1) {
      s[groups] = sOrdered[k];
      b[groups] = bOrdered[k];
      n[groups] = nOrdered[k];
      reference = w;
      ++groups;
    } else {
      s[groups - 1] += sOrdered[k];
      b[groups - 1] += bOrdered[k];
      n[groups - 1] += nOrdered[k];
    }
  }
  nchan = groups;
}

double e_psi(const int& n, const double& x) {
  const double minusLog = -std::log(x);
  double term = 1.0;
  double sum = 1.0;
  for (int k = 1; k < n; ++k) {
    term = term * minusLog / k;
    sum += term;
  }
  return x * sum;
}

double e_pbinom(const int& k, const int& n, const double& p) {
  return e_factorial(n) / (e_factorial(k) * e_factorial(n - k)) * IntegerPower(p, k) *
         IntegerPower(1.0 - p, n - k);
}
