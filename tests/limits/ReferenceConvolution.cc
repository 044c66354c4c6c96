/*
 * Combines two outcome lists by forming every pairwise sum of T, ordering the pairs by that sum
 * rounded to float with a stable sort, and keeping one entry for each new bin that e_probbin
 * reports for the running sum of P products. ReferenceCombinedList folds each channel's e_estlist
 * list into the single entry P 1, T 0, in the given order.
 */
#include "ReferenceConvolution.hh"

#include <algorithm>
#include <numeric>

#include "zuv.hh"

OutcomeList ReferenceCombine(const OutcomeList& a, const OutcomeList& b) {
  const std::size_t n = a.P.size();
  const std::size_t n2 = b.P.size();
  std::vector<float> key(n * n2);
  for (std::size_t j = 0; j < n2; ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      const double sum = a.T[i] + b.T[j];
      // Any key at or above 1e25 collapses to exactly 1e25, so all such pairs tie and keep their
      // enumeration order.
      key[j * n + i] = (a.T[i] >= 1e25 || b.T[j] >= 1e25 || sum > 1e25) ? static_cast<float>(1e25)
                                                                        : static_cast<float>(sum);
    }
  }
  std::vector<std::size_t> index(key.size());
  std::iota(index.begin(), index.end(), 0);
  // A stable sort leaves tied keys in j-major enumeration order, so ties always resolve the same
  // way.
  std::stable_sort(index.begin(), index.end(),
                   [&](std::size_t x, std::size_t y) { return key[x] < key[y]; });

  std::vector<bool> flagged(1143, false);
  std::vector<double> cumulative;
  OutcomeList result;
  double cum = 0.0;
  for (std::size_t k : index) {
    const std::size_t j = k / n;
    const std::size_t i = k - n * j;
    cum = cum + a.P[i] * b.P[j];
    int bin = 0;
    e_probbin(cum, bin);
    // The first pair that reaches a new bin opens an entry with its unrounded double T. Later
    // pairs only raise that entry's cumulative total, which ends at the last pair before the next
    // bin opens.
    if (!flagged[bin]) {
      flagged[bin] = true;
      result.T.push_back(a.T[i] + b.T[j]);
      cumulative.push_back(cum);
    }
    cumulative.back() = cum;
  }
  for (std::size_t k = 0; k < cumulative.size(); ++k) {
    // Entry probabilities are differences of consecutive cumulatives: 0.2, 0.7 and 1.0 give 0.2,
    // 0.5 and 0.3.
    result.P.push_back(k == 0 ? cumulative[0] : cumulative[k] - cumulative[k - 1]);
  }
  return result;
}

OutcomeList ReferenceCombinedList(int nchan, const double* s, const double* b, const int* order,
                                  int hypothesis) {
  OutcomeList combined{{1.0}, {0.0}};
  double P[zuvChannelList];
  double T[zuvChannelList];
  int N = 0;
  for (int k = 0; k < nchan; ++k) {
    e_estlist(s[order[k]], b[order[k]], P, T, N, hypothesis);
    combined = ReferenceCombine(combined, OutcomeList{{P, P + N}, {T, T + N}});
  }
  return combined;
}
