#include "LatticeCls.hh"

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr double kTail = 1e-16;                // background-only mass left beyond the lattice
constexpr double kWrapExponent = 39.2;         // tilt x lattice length: e^-39.2 < 1e-17 wraps
constexpr double kTiltedLengthFactor = 3.0;    // the tilted lattice is three results long
constexpr double kRoundingFloor = 1e-12;       // FFT rounding and the tails, added to the bound
constexpr double kSmallestRelativeCls = 1e-6;  // the relative tolerance on CL(s) applies above
constexpr double kNegligible = 1e-18;          // Poisson mass beyond the exact outcomes
constexpr double kTie = 1e-12;  // relative distance of statistics summed in different orders
constexpr double kLevels[zuvLevels] = {0.025, 0.16, 0.5, 0.84, 0.975};

// Smallest t with P(X > t) <= tail for a compound Poisson X of jumps w_i at rates mu_i, from the
// Chernoff bound P(X > t) <= exp(-eta t + sum_i mu_i (e^{eta w_i} - 1)) minimised over eta.
template <typename Channels, typename Rate>
double ChernoffRange(const Channels& channels, Rate rate, double tail) {
  double largest = 0.0;
  for (const auto& channel : channels) largest = std::max(largest, channel.weight);
  if (largest <= 0.0) return 0.0;
  double best = std::numeric_limits<double>::infinity();
  for (int k = -10; k <= 20; ++k) {
    const double eta = std::ldexp(1.0, k) / largest;
    double exponent = -std::log(tail);
    for (const auto& channel : channels)
      exponent += rate(channel) * std::expm1(eta * channel.weight);
    best = std::min(best, exponent / eta);
  }
  return best;
}

// Number of outcomes with at most `counts` counts in c channels: sum_k C(c + k - 1, k).
double OutcomesUpTo(int counts, double c) {
  double total = 1.0, term = 1.0;
  for (int k = 1; k <= counts; ++k) {
    term = term * (c + k - 1) / k;
    total += term;
  }
  return total;
}

// The characteristic function of a compound Poisson lattice variable restricted to more than
// `exact` jumps, e^{F - total} - e^{-total} sum_{m <= exact} F^m / m!, in place on the half-complex
// FFT F of its rates (GSL radix-2 layout: real parts at k <= n/2, imaginary part of z_k at n - k).
void HighCountsTransform(std::vector<double>& data, int n, double total, int exact) {
  const double lowScale = std::exp(-total);
  const auto transform = [&](double re, double im, double& outRe, double& outIm) {
    const double modulus = std::exp(re - total);
    double sumRe = 1.0, sumIm = 0.0, powRe = 1.0, powIm = 0.0;
    for (int m = 1; m <= exact; ++m) {
      const double nextRe = (powRe * re - powIm * im) / m;
      powIm = (powRe * im + powIm * re) / m;
      powRe = nextRe;
      sumRe += powRe;
      sumIm += powIm;
    }
    outRe = modulus * std::cos(im) - lowScale * sumRe;
    outIm = modulus * std::sin(im) - lowScale * sumIm;
  };
  double unused = 0.0;
  transform(data[0], 0.0, data[0], unused);
  transform(data[n / 2], 0.0, data[n / 2], unused);
  for (int k = 1; k < n / 2; ++k) transform(data[k], data[n - k], data[k], data[n - k]);
}

// The tail sum of the engine: the lower tail P(X <= x) when it is at most 1/2, else P(X < x).
double SmallerTailLevel(double atOrBelow, double atObservation) {
  return atOrBelow <= 0.5 ? atOrBelow : atOrBelow - atObservation;
}

// P(N > k) for a Poisson count N of mean mu (GSL refuses a mean of 0).
double PoissonTail(int k, double mu) {
  return mu > 0.0 ? gsl_cdf_poisson_Q(static_cast<unsigned>(k), mu) : 0.0;
}

bool Tied(double x, double y) {
  return std::fabs(x - y) <= kTie * std::max(1.0, std::fabs(y));
}

double Clamp(double level) {
  return std::min(1.0, std::max(0.0, level));
}

}  // namespace

LatticeCls::LatticeCls(double tolerance, double relativeCls, int mostAtoms)
    : tolerance_(tolerance), relativeCls_(relativeCls), mostAtoms_(mostAtoms) {}

void LatticeCls::Prepare(int nchan, const double* s, const double* b, const int* n) {
  channels_.clear();
  observed_ = 0.0;
  observedCounts_ = 0;
  infiniteRate_ = 0.0;
  totalB_ = 0.0;
  totalSb_ = 0.0;
  for (int i = 0; i < nchan; ++i) {
    if (!(std::isfinite(s[i]) && std::isfinite(b[i]) && s[i] >= 0.0 && b[i] >= 0.0 && n[i] >= 0)) {
      throw std::invalid_argument("channel " + std::to_string(i + 1) +
                                  ": the precise levels need finite, non-negative signal, "
                                  "background and candidates");
    }
    if (s[i] == 0.0) continue;  // a channel without signal adds nothing to X
    if (b[i] == 0.0) {
      infiniteRate_ += s[i];
      if (n[i] > 0) observed_ = std::numeric_limits<double>::infinity();
      continue;
    }
    const double weight = std::log1p(s[i] / b[i]);
    channels_.push_back({weight, s[i] + b[i], b[i], n[i]});
    observed_ += n[i] * weight;
    observedCounts_ += n[i];
    totalB_ += b[i];
    totalSb_ += s[i] + b[i];
  }
  totalSb_ += infiniteRate_;
  const double backgroundRange = ChernoffRange(
      channels_, [](const Channel& c) { return c.background; }, kTail);
  const double observedRange = std::isfinite(observed_) ? observed_ : 0.0;
  range_ = 1.05 * std::max(backgroundRange, observedRange);
  if (!(range_ > 0.0)) range_ = 1.0;  // X is 0 or infinite: any lattice serves
  EnumerateAtoms();
}

void LatticeCls::EnumerateAtoms() {
  const int c = static_cast<int>(channels_.size());
  // As many counts as the budget allows, and no more than make the rest negligible.
  maxExactCounts_ = 0;
  while (maxExactCounts_ < kMostExactCounts && OutcomesUpTo(maxExactCounts_ + 1, c) <= mostAtoms_ &&
         PoissonTail(maxExactCounts_, totalSb_) + PoissonTail(maxExactCounts_, totalB_) >
             kNegligible) {
    ++maxExactCounts_;
  }
  exactOnly_ =
      PoissonTail(maxExactCounts_, totalSb_) + PoissonTail(maxExactCounts_, totalB_) <= kNegligible;
  atoms_.clear();
  // Outcomes as multisets of channels i1 <= i2 <= ... (at most maxExactCounts_ counts), each
  // with the Poisson factor mu^m / m! of every channel counted m times.
  struct Partial {
    double x, pb, psb;
    int last, multiplicity, counts;
  };
  std::vector<Partial> stack = {{0.0, std::exp(-totalB_), std::exp(-totalSb_), 0, 0, 0}};
  while (!stack.empty()) {
    const Partial partial = stack.back();
    stack.pop_back();
    atoms_.push_back({partial.x, partial.pb, partial.psb, static_cast<int>(atoms_.size())});
    if (partial.counts == maxExactCounts_) continue;
    for (int i = partial.last; i < c; ++i) {
      const Channel& channel = channels_[i];
      const int multiplicity =
          i == partial.last && partial.counts > 0 ? partial.multiplicity + 1 : 1;
      stack.push_back({partial.x + channel.weight, partial.pb * channel.background / multiplicity,
                       partial.psb * channel.signalPlusBackground / multiplicity, i, multiplicity,
                       partial.counts + 1});
    }
  }
  // Ordered by statistic, then by place in the enumeration: one order on every machine.
  std::sort(atoms_.begin(), atoms_.end(),
            [](const Atom& a, const Atom& b) { return a.x < b.x || (a.x == b.x && a.id < b.id); });
  // Outcomes of equal statistic are one observation (values summed in another order included).
  std::size_t kept = 0;
  for (std::size_t a = 1; a < atoms_.size(); ++a) {
    if (Tied(atoms_[a].x, atoms_[kept].x)) {
      atoms_[kept].pb += atoms_[a].pb;
      atoms_[kept].psb += atoms_[a].psb;
    } else {
      atoms_[++kept] = atoms_[a];
    }
  }
  atoms_.resize(kept + 1);
}

void LatticeCls::LatticePart(int points, double d, bool withSignal, double tilt,
                             std::vector<double>& c) {
  c.assign(points, 0.0);
  if (exactOnly_) return;
  double nearTotal = 0.0;    // untilted rate of the jumps on the lattice
  double tiltedTotal = 0.0;  // their tilted rate
  double beyond = withSignal ? infiniteRate_ : 0.0;
  for (const Channel& channel : channels_) {
    const double rate = withSignal ? channel.signalPlusBackground : channel.background;
    const double f = channel.weight / d;
    const double k = std::floor(f);
    if (k + 1 >= points) {
      beyond += rate;
      continue;
    }
    // The jump split between its two lattice neighbours, its mean kept.
    const double upper = f - k;
    const double atK = rate * (1.0 - upper) * std::exp(-tilt * k * d);
    const double atNext = rate * upper * std::exp(-tilt * (k + 1) * d);
    c[static_cast<std::size_t>(k)] += atK;
    c[static_cast<std::size_t>(k) + 1] += atNext;
    nearTotal += rate;
    tiltedTotal += atK + atNext;
  }
  gsl_fft_real_radix2_transform(c.data(), 1, points);
  HighCountsTransform(c, points, tiltedTotal, maxExactCounts_);
  gsl_fft_halfcomplex_radix2_inverse(c.data(), 1, points);
  const double logScale = tiltedTotal - nearTotal - beyond;
  double cumulative = 0.0;
  for (int j = 0; j < points; ++j) {
    if (c[j] > 0.0) cumulative += std::exp(std::log(c[j]) + tilt * j * d + logScale);
    c[j] = cumulative;
  }
}

PreciseLevels LatticeCls::OnLattice(int points, bool quantiles) {
  // Without tilting the lattice covers the background-only range; when the s+b mass reaches
  // beyond it, the lattice is made three results long and the s+b rates tilted by e^{-tilt x}:
  // what wraps around is then below e^{-tilt length}, and the FFT rounding, enlarged by
  // e^{tilt x} on untilting, stays small over the first third.
  double length = range_;
  double tilt = 0.0;
  const double signalRange = ChernoffRange(
      channels_, [](const Channel& c) { return c.signalPlusBackground; }, kTail / 10);
  if (signalRange > length) {
    length = kTiltedLengthFactor * range_;
    tilt = kWrapExponent / length;
  }
  const double d = length / points;
  LatticePart(points, d, false, 0.0, cb_);
  LatticePart(points, d, true, tilt, csb_);
  const int reliable = std::min(points - 2, static_cast<int>(range_ / d));
  // The cumulative of the lattice part at x: the mass at lattice point j stands for the cell
  // [j - 1/2, j + 1/2) d, through which the cumulative rises linearly (second order in d where
  // the distribution is smooth).
  const auto continuous = [&](const std::vector<double>& c, double x) {
    const double u = x / d;
    if (u >= reliable) return c[reliable];
    const int j = static_cast<int>(std::floor(u + 0.5));
    const double below = j > 0 ? c[j - 1] : 0.0;
    return below + (u - j + 0.5) * (c[j] - below);
  };

  PreciseLevels levels;
  if (!std::isfinite(observed_)) {
    levels.clb = 1.0;
    levels.clb2 = 1.0;
    levels.clsb = std::exp(-infiniteRate_);  // P(X < infinity) under s+b
  } else {
    double fb = continuous(cb_, observed_), fsb = continuous(csb_, observed_);
    double tiedB = 0.0, tiedSb = 0.0;
    for (const Atom& atom : atoms_) {
      if (atom.x > observed_ && !Tied(atom.x, observed_)) break;
      fb += atom.pb;
      fsb += atom.psb;
      if (Tied(atom.x, observed_)) {
        tiedB += atom.pb;
        tiedSb += atom.psb;
      }
    }
    levels.clb = SmallerTailLevel(fb, tiedB);
    levels.clsb = SmallerTailLevel(fsb, tiedSb);
    levels.clb2 = fb;
  }

  // Means over background-only outcomes, and the first outcome (in X) at which the cumulative
  // distributions pass the quantile levels: atoms and lattice points taken in the order of X.
  struct Crossing {
    double x = std::numeric_limits<double>::infinity();
    double value = 0.0;
    bool onLattice = false;  // at a lattice point, where an outcome may be counted in half
  };
  Crossing quantile[zuvLevels], median;
  bool onLattice = false;
  const auto visit = [&](double x, double weight, double fb, double fsb) {
    if (weight > 0.0) {
      levels.avclb += weight * fb;
      levels.avclsb += weight * fsb;
      levels.avcls += weight * fsb / fb;
    }
    for (int l = 0; l < zuvLevels; ++l) {
      if (fb > kLevels[l] && x < quantile[l].x) quantile[l] = {x, fsb / fb, onLattice};
    }
    if (fsb > 0.5 && x < median.x) median = {x, 1.0 - (fb - weight), onLattice};  // P_b(X >= x)
  };
  double ab = 0.0, asb = 0.0;  // atoms at or below x
  for (const Atom& atom : atoms_) {
    ab += atom.pb;
    asb += atom.psb;
    visit(atom.x, atom.pb, ab + continuous(cb_, atom.x), asb + continuous(csb_, atom.x));
  }
  ab = asb = 0.0;
  std::size_t next = 0;
  latticeOverFb_ = 0.0;
  onLattice = true;
  for (int j = 0; j <= reliable; ++j) {
    const double x = j * d;
    for (; next < atoms_.size() && atoms_[next].x <= x; ++next) {
      ab += atoms_[next].pb;
      asb += atoms_[next].psb;
    }
    const double weight = cb_[j] - (j > 0 ? cb_[j - 1] : 0.0);
    const double fb = ab + continuous(cb_, x);
    visit(x, weight, fb, asb + continuous(csb_, x));
    if (weight > 0.0) latticeOverFb_ += weight / fb;
  }
  levels.avclb2 = median.value;
  if (quantiles) {
    for (int l = 0; l < zuvLevels; ++l) levels.expected[l] = Clamp(quantile[l].value);
  }
  for (int l = 0; l < zuvLevels; ++l) quantileOnLattice_[l] = quantile[l].onLattice;
  medianOnLattice_ = median.onLattice;
  for (double* level : {&levels.clsb, &levels.clb, &levels.clb2, &levels.avcls, &levels.avclsb,
                        &levels.avclb, &levels.avclb2}) {
    *level = Clamp(*level);
  }
  levels.cls = levels.clb > 1e-10 ? levels.clsb / levels.clb : 1.0;
  return levels;
}

PreciseLevels LatticeCls::Compute(int nchan, const double* s, const double* b, const int* n,
                                  bool quantiles) {
  Prepare(nchan, s, b, n);
  // What the lattice cannot resolve however fine: an outcome with more than the exact counts
  // has its probability spread over a lattice cell, so a tie of it with an observation counts
  // half. Bounded by the largest such probability (the most probable outcome of each count,
  // filled greedily: the factors mu/(m + 1) only fall) and by the probability of those outcomes.
  const double atomB = LargestLatticeAtom(false), atomSb = LargestLatticeAtom(true);
  const double beyondB = PoissonTail(maxExactCounts_, totalB_);
  const double beyondSb = PoissonTail(maxExactCounts_, totalSb_);
  const double tiedBB = atomB * beyondB;                                // sum of p_b^2
  const double tiedBSb = std::min(atomB * beyondSb, atomSb * beyondB);  // sum of p_b p_sb
  const bool observationExact = observedCounts_ <= maxExactCounts_;
  const double tieB = observationExact ? 0.0 : atomB, tieSb = observationExact ? 0.0 : atomSb;
  struct Level {
    double PreciseLevels::*value;
    double atoms;  // what the lattice cannot resolve
  };
  std::vector<Level> table = {{&PreciseLevels::clsb, tieSb},
                              {&PreciseLevels::clb, tieB},
                              {&PreciseLevels::clb2, tieB},
                              {&PreciseLevels::avclsb, 0.5 * tiedBSb},
                              {&PreciseLevels::avclb, 0.5 * tiedBB}};
  // The bound allowed for a level: the tolerance, and for CL(s) above 1e-6 also its relative
  // tolerance.
  const auto allowed = [&](double value, bool relative) {
    return relative && value >= kSmallestRelativeCls ? std::min(tolerance_, relativeCls_ * value)
                                                     : tolerance_;
  };
  std::vector<double> previousChange(table.size() + 3 + zuvLevels,
                                     std::numeric_limits<double>::infinity());
  PreciseLevels previous = OnLattice(kFirstPoints, quantiles);
  for (int points = 2 * kFirstPoints;; points *= 2) {
    PreciseLevels current = exactOnly_ ? previous : OnLattice(points, quantiles);
    current.bound = 0.0;
    bool converged = true;
    bool unresolvable = false;
    // A level's error is taken as the larger of its change from the coarser lattice and half
    // the change before (the error shrinks at least linearly with the spacing), plus what the
    // lattice cannot resolve and the rounding of the FFT.
    const auto account = [&](std::size_t k, double now, double before, double atoms,
                             bool relative) {
      const double change = exactOnly_ ? 0.0 : std::fabs(now - before);
      // At the first comparison there is no change before: the lattices go on (converged needs
      // it), and a bound given then is the change itself.
      const double earlier =
          exactOnly_ || std::isinf(previousChange[k]) ? change : 0.5 * previousChange[k];
      converged = converged && (exactOnly_ || std::isfinite(previousChange[k]));
      const double bound = std::max(change, earlier) + atoms + kRoundingFloor;
      previousChange[k] = change;
      current.bound = std::max(current.bound, bound);
      converged = converged && bound <= allowed(now, relative);
      // Finer lattices cannot help when what they cannot resolve is beyond the allowance.
      unresolvable = unresolvable || atoms + kRoundingFloor > allowed(now, relative);
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
      const Level& level = table[k];
      account(k, current.*level.value, previous.*level.value, level.atoms, false);
    }
    // <CL(s)> = E_b[F_sb / F_b]: a half-counted outcome of the lattice moves F_sb by up to
    // atomSb and F_b by up to atomB, weighted by the lattice mass over F_b.
    account(table.size() + 1 + zuvLevels, current.avcls, previous.avcls,
            0.5 * (atomSb + atomB) * latticeOverFb_, false);
    account(table.size() + 2 + zuvLevels, current.avclb2, previous.avclb2,
            medianOnLattice_ ? atomB : 0.0, false);
    // CL(s) = CL(s+b)/CL(b) inherits both errors.
    const double clsAtoms = current.clb > 1e-10 ? (tieSb + current.cls * tieB) / current.clb : 0.0;
    account(table.size(), current.cls, previous.cls, clsAtoms, true);
    for (int l = 0; l < zuvLevels && quantiles; ++l) {
      account(table.size() + 1 + l, current.expected[l], previous.expected[l],
              quantileOnLattice_[l] ? (atomSb + atomB) / kLevels[l] : 0.0, true);
    }
    current.converged = converged;
    if (converged || exactOnly_ || unresolvable || points >= kMostPoints) return current;
    previous = current;
  }
}

double LatticeCls::LargestLatticeAtom(bool withSignal) const {
  // The most probable outcome with m counts adds, to that with m - 1, a count in the channel of
  // largest mu / (its counts + 1).
  std::priority_queue<std::pair<double, int>> next;
  std::vector<int> counts(channels_.size(), 0);
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& channel = channels_[i];
    next.push(
        {withSignal ? channel.signalPlusBackground : channel.background, static_cast<int>(i)});
  }
  const double total = withSignal ? totalSb_ : totalB_;
  const int last = maxExactCounts_ + static_cast<int>(total + 10.0 * std::sqrt(total)) + 20;
  double logProbability = -total;
  double largest = 0.0;
  for (int m = 1; m <= last && !next.empty(); ++m) {
    const auto [factor, i] = next.top();
    next.pop();
    logProbability += std::log(factor);
    const Channel& channel = channels_[i];
    const double rate = withSignal ? channel.signalPlusBackground : channel.background;
    next.push({rate / (++counts[i] + 1), i});
    if (m > maxExactCounts_) largest = std::max(largest, std::exp(logProbability));
  }
  return largest;
}

namespace {

struct TargetState {
  double largestBound = 0.0;
  bool allConverged = true;
  LatticeCls lattice;
};
thread_local TargetState targetState;

}  // namespace

void PreciseTargets::SetTolerance(double tolerance) {
  targetState.largestBound = 0.0;
  targetState.allConverged = true;
  targetState.lattice = LatticeCls(tolerance);
}

double PreciseTargets::LargestBound() {
  return targetState.largestBound;
}

bool PreciseTargets::AllConverged() {
  return targetState.allConverged;
}

void PreciseTargets::Observed(const int& nchan, const double s[], const double b[], const int n[],
                              double& cl) {
  cl = Levels(nchan, s, b, n, false).cls;
}

PreciseLevels PreciseTargets::Levels(int nchan, const double* s, const double* b, const int* n,
                                     bool quantiles) {
  const PreciseLevels levels = targetState.lattice.Compute(nchan, s, b, n, quantiles);
  targetState.largestBound = std::max(targetState.largestBound, levels.bound);
  targetState.allConverged = targetState.allConverged && levels.converged;
  return levels;
}
