#include "BinnedWalk.hh"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLinearBin = 162;             // first bin of linear steps, from a cumulative of 0.01
constexpr double kLinearStart = 0.0100001;  // above, log10 is certainly at least -2

int Word16(std::uint64_t word, int shift) {
  return static_cast<int>((word >> shift) & 0xFFFFu);
}

}  // namespace

const BinnedWalk::Windows BinnedWalk::windows_;

BinnedWalk::Windows::Windows() {
  double lowerEdge[zuvBins + 2];
  lowerEdge[1] = 0.0;
  for (int bin = 2; bin < kLinearBin; ++bin) {
    lowerEdge[bin] = std::pow(10.0, -10.0 + (bin - 2) / 20.0);
  }
  for (int bin = kLinearBin; bin <= zuvBins; ++bin) {
    lowerEdge[bin] = 0.01 + (bin - kLinearBin) / 990.0;
  }
  constexpr double kMargin = 1e-12;
  for (int bin = 1; bin <= zuvBins; ++bin) {
    lo[bin] = lowerEdge[bin] * (1.0 + kMargin);
    hi[bin] = bin < zuvBins ? lowerEdge[bin + 1] * (1.0 - kMargin) : zuvLargestCumulative;
  }
  lo[zuvBins + 1] = HUGE_VAL;
  hi[zuvBins + 1] = -HUGE_VAL;
}

int BinnedWalk::Windows::Above(double cum, int from) const {
  int bin = from + 1;
  while (bin < zuvBins && cum >= hi[bin]) ++bin;
  return bin <= zuvBins && cum >= lo[bin] && cum < hi[bin] ? bin : 0;
}

void BinnedWalk::Start(const double* P, const double* T, const double* P2, const double* T2) {
  P_ = P;
  T_ = T;
  P2_ = P2;
  T2_ = T2;
  cum_ = 0.0;
  bin_ = 0;
  entries_ = 0;
  std::fill(flagged_, flagged_ + zuvBins + 2, false);
}

// Pairs go one by one through Step until the cumulative is clearly in the linear region of the
// bins; from there on LinearRun takes the rest when no probability is negative.
void BinnedWalk::All(const std::uint64_t* sorted, int count, bool nonDecreasing) {
  for (int p = 0; p < count; ++p) {
    if (nonDecreasing && cum_ >= kLinearStart) {
      p = LinearRun(sorted, p, count);
      if (p == count) break;
    }
    Step(sorted[p]);
  }
}

// One pair in the general way: the bin from e_probbin unless a certain range gives it, and a
// new entry only for a bin not reached before.
void BinnedWalk::Step(std::uint64_t word) {
  const int i = Word16(word, 0), j = Word16(word, 16);
  cum_ = cum_ + P_[i] * P2_[j];
  if (!(bin_ > 0 && cum_ >= windows_.lo[bin_] && cum_ < windows_.hi[bin_])) {
    const double cum = cum_;
    bin_ = bin_ > 0 && cum >= windows_.hi[bin_] ? windows_.Above(cum, bin_) : 0;
    if (bin_ == 0) e_probbin(cum, bin_);
    if (!flagged_[bin_]) {
      flagged_[bin_] = true;
      opening_[entries_++] = word;
    }
  }
  cumulative_[entries_ - 1] = cum_;
}

// From a cumulative of 0.01 on, e_probbin's bin is 162 + trunc(990 (cum - 0.01)), and above
// kLinearStart the logarithm certainly says so. This evaluates that same expression for every
// pair, without a logarithm and without a jump on the bin (bin changes are frequent and
// irregular, so such jumps would be mispredicted). With no negative probability the cumulative
// never decreases, so a pair opens an entry exactly when the bin grows. Returns the first pair
// it cannot take: one that pushes the cumulative above zuvLargestCumulative, which Step then
// refuses (so the flags are not needed any more). As the cumulative never decreases, only the
// last one is compared with that bound; when it is above, the run is walked again with the
// comparison at every pair.
int BinnedWalk::LinearRun(const std::uint64_t* sorted, int p, int count) {
  const double largest = zuvLargestCumulative;
  const auto run = [&](bool bounded) {
    // The entry of the current bin and the slot of the next one advance together; bins count
    // from kLinearBin.
    double cum = cum_;
    long bin = bin_ - kLinearBin;
    double* last = cumulative_ + entries_ - 1;
    std::uint64_t* open = opening_ + entries_;
    const std::uint64_t* pair = sorted + p;
    for (; pair < sorted + count; ++pair) {
      const std::uint64_t word = *pair;
      const double next = cum + P_[word & 0xFFFFu] * P2_[(word >> 16) & 0xFFFFu];
      if (bounded && next > largest) break;
      const long nextBin = static_cast<long>(990.0 * (next - 0.01));
      *open = word;  // kept only when the pair opens an entry
      const long opened = nextBin != bin;
      open += opened;
      last += opened;
      *last = next;
      bin = nextBin;
      cum = next;
    }
    if (!bounded && cum > largest) return -1;
    cum_ = cum;
    bin_ = kLinearBin + static_cast<int>(bin);
    entries_ = static_cast<int>(open - opening_);
    return static_cast<int>(pair - sorted);
  };
  const int end = run(false);
  return end >= 0 ? end : run(true);
}

int BinnedWalk::Finish(double* P, double* T) const {
  // The statistics come from the lists walked, which may be the ones written here.
  thread_local double statistic[zuvListSize];
  for (int k = 0; k < entries_; ++k) {
    statistic[k] = T_[Word16(opening_[k], 0)] + T2_[Word16(opening_[k], 16)];
  }
  for (int k = 0; k < entries_; ++k) {
    P[k] = k == 0 ? cumulative_[0] : cumulative_[k] - cumulative_[k - 1];
    T[k] = statistic[k];
  }
  return entries_;
}
