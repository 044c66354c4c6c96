// BinnedWalk: the walk of one convolution step of the CLs engine. The pairs of outcomes, in key
// order, add their probability to a running cumulative; each probability bin of e_probbin
// reached for the first time opens an entry with the statistic of that pair, and an entry's
// cumulative is the last one reached inside it. It gives e_probbin's bins without a logarithm
// wherever a bin is certain, and the same entries, bit for bit.
#ifndef BINNEDWALK_HH
#define BINNEDWALK_HH

#include <cstdint>

#include "zuv.hh"

class BinnedWalk {
 public:
  // The lists (P, T) and (P2, T2) whose pairs are walked; pair words as zuvdetail::PackKey
  // makes them, with index (j << 16) | i for P[i] and P2[j].
  void Start(const double* P, const double* T, const double* P2, const double* T2);
  // Walks the pairs of `sorted`; nonDecreasing promises that no probability is negative.
  void All(const std::uint64_t* sorted, int count, bool nonDecreasing);

  // Writes the entries: probability P[k] (the step of the cumulative) and statistic T[k] (of the
  // pair that opened the entry); the lists walked may be among them. Returns the entry count.
  int Finish(double* P, double* T) const;

 private:
  // For each bin, a range of cumulatives that e_probbin certainly maps to it: the bin's exact
  // edges narrowed by a relative 1e-12, far more than the rounding of log10 and of the bin
  // formula can move an edge.
  struct Windows {
    Windows();
    // The bin of a cumulative at or above the range of bin `from`, when a range holds it; else 0.
    int Above(double cum, int from) const;
    double lo[zuvBins + 2];  // bin zuvBins + 1 is never entered: its range is empty
    double hi[zuvBins + 2];
  };

  void Step(std::uint64_t word);
  int LinearRun(const std::uint64_t* sorted, int p, int count);

  static const Windows windows_;
  const double* P_ = nullptr;
  const double* T_ = nullptr;
  const double* P2_ = nullptr;
  const double* T2_ = nullptr;
  double cum_ = 0.0;
  int bin_ = 0;  // bin of cum_, 0 before the first pair
  int entries_ = 0;
  bool flagged_[zuvBins + 2];
  double cumulative_[zuvListSize];
  std::uint64_t opening_[zuvListSize];  // pair word that opened each entry
};

#endif
