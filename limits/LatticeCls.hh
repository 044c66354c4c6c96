// LatticeCls: the confidence levels of the CLs engine without its probability binning. Under
// either hypothesis the statistic X = sum_i n_i ln(1 + s_i/b_i) is a compound Poisson variable:
// channel i adds jumps of w_i = ln(1 + s_i/b_i) at rate s_i + b_i or b_i. Its distribution is
// computed in two parts:
// - the outcomes with at most a few counts in the channels with signal (as many counts as keep
//   their number below 3e5, and no more than leave a Poisson tail below 1e-18) exactly: each is
//   an atom at its value of X, with its probability under both hypotheses, so that outcomes tied
//   with the observation (or with each other) stay tied;
// - the outcomes with more counts on a lattice of spacing d, each jump split between its two
//   neighbouring lattice points so that its mean is kept (the error is then of order d^2 where
//   the distribution is smooth), from the characteristic function exp(sum_i mu_i (e^{-i t w_i}
//   - 1)) less its low-count terms, by FFT. The lattice covers the background-only range
//   (Chernoff bound, tail below 1e-16); the s+b distribution is exponentially tilted so that its
//   mass beyond the lattice does not wrap around (W. Feller, An Introduction to Probability
//   Theory and Its Applications, vol. II, XVI.7).
// The error is estimated from refinement steps: the spacing is halved until successive lattices
// agree within the tolerance.
#ifndef LATTICECLS_HH
#define LATTICECLS_HH

#include <vector>

#include "zuv.hh"

// The levels of one observation, as the scan programs print them, with their error estimate.
struct PreciseLevels {
  double cls = 1.0;    // CL(s) = CL(s+b) / CL(b), 1 when CL(b) <= 1e-10
  double clsb = 0.0;   // CL(s+b), the smaller tail of the s+b distribution (as the engine sums it)
  double clb = 0.0;    // CL(b), the same for background only
  double clb2 = 0.0;   // 1 - P_b(X > X_obs)
  double avcls = 0.0;  // means over background-only outcomes of CL(s), CL(s+b), CL(b)
  double avclsb = 0.0;
  double avclb = 0.0;
  double avclb2 = 0.0;              // P_b(X >= median of X under s+b)
  double expected[zuvLevels] = {};  // CL(s) with the observation at the background-only
                                    // quantiles 0.025, 0.16, 0.5, 0.84, 0.975
  double bound = 0.0;      // estimated error: the largest change of a level between lattices
  bool converged = false;  // the bound met the tolerance before the largest lattice
};

class LatticeCls {
 public:
  // Absolute tolerance on every level, relative tolerance on CL(s) above 1e-6, and the number of
  // outcomes computed exactly.
  explicit LatticeCls(double tolerance = 1e-6, double relativeCls = 1e-3,
                      int mostAtoms = kMostAtoms);

  // Levels of the candidates n for signals s and backgrounds b (nchan channels, all values
  // non-negative and finite; std::invalid_argument otherwise). With `quantiles` the expected
  // CL(s) at the background-only quantiles are computed too, and held to the tolerance.
  PreciseLevels Compute(int nchan, const double* s, const double* b, const int* n,
                        bool quantiles = false);

  static constexpr int kFirstPoints = 1 << 12;   // lattice points of the first lattice
  static constexpr int kMostPoints = 1 << 22;    // lattice points of the largest lattice
  static constexpr int kMostAtoms = 300000;      // outcomes computed exactly
  static constexpr int kMostExactCounts = 5000;  // counts of the outcomes computed exactly

 private:
  struct Channel {
    double weight;  // w = ln(1 + s/b)
    double signalPlusBackground;
    double background;
    int candidates;
  };
  // An outcome computed exactly: its statistic and its probability under both hypotheses.
  struct Atom {
    double x;
    double pb;
    double psb;
    int id;  // place in the enumeration
  };

  void Prepare(int nchan, const double* s, const double* b, const int* n);
  void EnumerateAtoms();
  PreciseLevels OnLattice(int points, bool quantiles);
  // Cumulative distribution, on `points` lattice points of spacing d, of the outcomes with more
  // than maxExactCounts_ counts; rates tilted by e^{-tilt x} for the transform.
  void LatticePart(int points, double d, bool withSignal, double tilt, std::vector<double>& c);
  // Largest probability of one outcome with more counts than the exact ones.
  double LargestLatticeAtom(bool withSignal) const;

  double tolerance_;
  double relativeCls_;
  int mostAtoms_;
  std::vector<Channel> channels_;  // channels with signal and background
  std::vector<Atom> atoms_;        // sorted by x, ties merged
  int maxExactCounts_ = 0;
  bool exactOnly_ = false;               // the outcomes beyond the exact ones are negligible
  double observed_ = 0.0;                // X_obs, infinite with a candidate where b = 0
  long long observedCounts_ = 0;         // candidates in the channels with signal and background
  double range_ = 0.0;                   // X covered by the results
  double infiniteRate_ = 0.0;            // s+b rate of the channels with signal and no background
  double totalB_ = 0.0, totalSb_ = 0.0;  // rates of all channels with signal
  std::vector<double> cb_, csb_;         // cumulative lattice distributions
  double latticeOverFb_ = 0.0;           // sum over the last lattice of p_b / F_b
  // Whether the background-only quantiles and the s+b median fell on a lattice point (not on an
  // outcome computed exactly), last lattice.
  bool quantileOnLattice_[zuvLevels] = {};
  bool medianOnLattice_ = false;
};

// Targets of the engine's limit search (e_s95aux) from the precise levels: the observed CL(s),
// and CL(s) with the observation at the background-only quantile `Level` (0 = 0.025, ...,
// 4 = 0.975). They compute with one LatticeCls per thread, at the tolerance last set.
struct PreciseTargets {
  static void SetTolerance(double tolerance);
  // Largest error bound met since the tolerance was set, and whether every level converged.
  static double LargestBound();
  static bool AllConverged();

  static void Observed(const int& nchan, const double s[], const double b[], const int n[],
                       double& cl);
  template <int Level>
  static void Expected(const int& nchan, const double s[], const double b[], const int n[],
                       double& cl) {
    cl = Levels(nchan, s, b, n, true).expected[Level];
  }

 private:
  static PreciseLevels Levels(int nchan, const double* s, const double* b, const int* n,
                              bool quantiles);
};

#endif
