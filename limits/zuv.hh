// zuv: modified-frequentist confidence levels (CLs) of a counting experiment split into channels.
// The distributions of the statistic X = sum_i n_i ln(1 + s_i/b_i) under signal+background and
// background only are computed exactly by convolving per-channel Poisson lists, with a probability
// binning that keeps every list below 1142 entries (A. L. Read, "Modified frequentist analysis of
// search results (the CLs method)", CERN-OPEN-2000-205).
#ifndef ZUV_HH
#define ZUV_HH

// Procedural interface: every argument is passed by reference (arrays by pointer), results come
// back through output arguments and the two shared blocks below. All working storage is static
// and of fixed size, one copy per thread (the shared blocks too): threads may compute side by
// side, each with its own lists; nothing is allocated during a computation. Not reentrant.
//
// Array conventions: channel arrays s, b, n hold nchan entries, index 0 is channel 1. A channel
// order holds 0-based channel indices. Outcome lists are 0-based and sorted by statistic. Channel
// numbers in printed messages count from 1.

constexpr int maxbin = 8000;         // channel capacity
constexpr int zuvListSize = 1190;    // capacity of a combined outcome list
constexpr int zuvChannelList = 100;  // capacity of the outcome list of one channel
constexpr int zuvLevels = 5;         // quantile levels 0.025, 0.16, 0.5, 0.84, 0.975
constexpr int zuvBins = 1142;        // probability bins of e_probbin
constexpr double zuvLargestCumulative = 1.00000000001;  // e_probbin refuses larger cumulatives

// Outcome lists of the last computation of each hypothesis (s+b and background only).
struct ZuvPlist {
  int nsb;                  // entries of the s+b list
  int nb;                   // entries of the background-only list
  double psb[zuvListSize];  // probabilities of the s+b list
  double esb[zuvListSize];  // statistic values of the s+b list, non-decreasing
  double pb[zuvListSize];   // probabilities of the background-only list
  double eb[zuvListSize];   // statistic values of the background-only list, non-decreasing
};
extern thread_local ZuvPlist zuvplist;

// Likelihood ratio Q_obs = L(s+b)/L(b) of the last observation evaluated.
struct ZuvOut {
  double xobs;
};
extern thread_local ZuvOut zuvout;

// ---- CLs engine -------------------------------------------------------------------------------

// CL(s), CL(s+b), CL(b) of the observation n; fills both lists of zuvplist and zuvout.xobs.
// Example: one channel, s = 3, b = 1, n = 0 gives CL(s+b) = e^-4, CL(b) = e^-1, CL(s) = e^-3.
void e_cls(const int& nchan, const double s[], const double b[], const int n[], double& cls,
           double& clsb, double& clb);
// Confidence level of one hypothesis (0 = signal+background, other = background only), channels
// convolved in the given order; stores that hypothesis's list in zuvplist and sets xobs.
void e_calc(const int& nchan, const double s[], const double b[], const int n[], double& cl,
            const int& hypothesis, const int order[]);
void e_calcsb(const int& nchan, const double s[], const double b[], const int n[], double& cl,
              const int order[]);
void e_calcb(const int& nchan, const double s[], const double b[], const int n[], double& cl,
             const int order[]);
// Channel order by increasing single-precision s/b (1e20 for channels without background).
void e_insort(const int& nchan, const double s[], const double b[], int order[]);
// Validation: stops the program above maxbin channels, warns about invalid channel values.
void e_check(const int& nchan, const double s[], const double b[], const int n[]);
// Outcome list (P, T, N) of one channel under the given hypothesis; P and T hold 100 entries.
void e_estlist(const double& s, const double& b, double P[], double T[], int& N,
               const int& hypothesis);
// Statistic t = n ln(s/b + 1) of one channel outcome and its ln Q contribution lnq = t - s;
// t = 1e25 (infinitely signal-like) for a candidate in a channel without background.
void e_estimator(const double& s, const double& b, const int& n, double& t, double& lnq);
// Replaces (P, T, N) by its binned convolution with the channel list (P2, T2, N2).
void e_combine(double P[], double T[], int& N, const double P2[], const double T2[], const int& N2);
// Probability bin 1..1142 of a cumulative probability: bin 1 below 1e-10, twenty bins per decade
// up to 1e-2, then linear steps of 1/990. Example: cum = 0.5 gives bin 162 + 485 = 647.
void e_probbin(const double& cum, int& ibin);
// Observed statistic X and L = ln Q of the candidates n.
void e_dest(const int& nchan, const double s[], const double b[], const int n[], double& X,
            double& L);
// Poisson probability of n for mean mu (normal density from n = 100 on). e_poiss(2, 1) = 2/e^2.
void e_poiss(const double& mu, const int& n, double& p);
double e_factorial(const int& n);
double e_f2(const int& n);

// ---- Expected confidence levels ----------------------------------------------------------------

// Means of CL(s), CL(s+b), CL(b) over background-only outcomes (computes its own lists).
void e_avcls(const int& nchan, const double s[], const double b[], double& avcls, double& avclsb,
             double& avclb);
// The same means from the lists already in zuvplist.
void e_avcls_f(const int& nchan, const double s[], const double b[], double& avcls, double& avclsb,
               double& avclb);
// r = P_b(X > X_obs), from the s+b list in zuvplist reweighted by 1/Q.
void e_clb_lr(const int& nchan, const double s[], const double b[], const int n[], double& r);
// P_b(X >= x_a) at the s+b quantiles x_a, a = 0.025, 0.16, 0.5, 0.84, 0.975.
void e_avclb_lr(const int& nchan, const double s[], const double b[], double q[zuvLevels]);

// ---- Expected bands and limit search -----------------------------------------------------------

// Expected CLs with the observation at the five background-only quantiles, and the
// background-only tail probability at the s+b median; reads zuvplist.
void e_avcls_f2(const int& nchan, const double s[], const double b[], float& q025, float& q16,
                float& q50, float& q84, float& q975, float& pmed);

// A confidence level as a function of the (scaled) signal: the targets of the limit search.
using ZuvTarget = void (*)(const int& nchan, const double s[], const double b[], const int n[],
                           double& cl);
void e_cls_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);
void e_clsmed_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);
void e_clsm68_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);
void e_clsm95_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);
void e_clsp68_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);
void e_clsp95_rt(const int& nchan, const double s[], const double b[], const int n[], double& cl);

// Scale factor of s at which the target equals 0.05 (0 when no bracket is found). Example: one
// channel with b = 1, n = 0 and s = 1 gives CL(s) = e^-scale, so e_s95 returns ln 20 = 3.00.
void e_s95aux(const int& nchan, const double s[], const double b[], const int n[], ZuvTarget target,
              double& s95);
void e_s95(const int& nchan, const double s[], const double b[], const int n[], double& s95);
void e_s95med(const int& nchan, const double s[], const double b[], const int n[], double& s95);
// Observed limit and the expected limits with the observation at the background-only quantiles
// 0.975, 0.84, 0.5, 0.16, 0.025 (in this order).
void e_s95_withexpect(const int& nchan, const double s[], const double b[], const int n[],
                      double& s95, double s95exp[zuvLevels]);

// Statistic quantiles of the lists in zuvplist: the median of the background-only list and the
// five levels of the s+b list; e_tstatmed2 gives the five levels of both lists.
void e_tstatmed(double& tmedb, double tsb[zuvLevels]);
void e_tstatmed2(double tb[zuvLevels], double tsb[zuvLevels]);

// ---- Toy Monte Carlo and auxiliary routines ----------------------------------------------------

// CL(s), CL(s+b), CL(b) from 100000 pseudo-experiments per hypothesis (RANLUX, luxury level 3,
// seed 314159265 unless e_toyseed was called); work holds nchan integers and is overwritten.
void e_clstoymc(const int& nchan, const double s[], const double b[], const int n[], int work[],
                double& cls, double& clsb, double& clb);
// Restarts the toy Monte Carlo's random sequence from the given seed.
void e_toyseed(const long& seed);
// Reorders the channels by increasing s/b and merges those whose weights ln(s/b + 1) differ by at
// most 0.1 from the first channel of their group; nchan becomes the number of groups.
void e_simadd(int& nchan, double s[], double b[], int n[]);
void e_simadda(const double& s, const double& b, double& w);
// x * sum_{k<n} (-ln x)^k / k!: the probability that a product of n uniform numbers is <= x.
double e_psi(const int& n, const double& x);
// Binomial probability of exactly k successes in n trials of probability p.
double e_pbinom(const int& k, const int& n, const double& p);

#endif
