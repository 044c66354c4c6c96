/*
 * Represents the part of a ray p + t v lying inside a shape as a list of parameter intervals
 * sorted by start. Each interval is tagged with the surface ids at its two ends, where -1 marks an
 * open end. Builders give the intervals for a half-space and for the inside or outside of an
 * infinite cylinder. Intersect and Unite combine these into a solid's intervals. EntryDistance and
 * ExitDistance first merge pieces closer than a tolerance, then read off the distance. Storage is
 * a fixed array of kCapacity items.
 */
#include "detail/RayIntervals.hh"

#include <algorithm>
#include <cmath>

namespace detail {

RayIntervals RayIntervals::All() {
  RayIntervals all;
  all.Add(-kInfinity, kInfinity, -1, -1);
  return all;
}

RayIntervals RayIntervals::Piece(double t0, double t1, int s0, int s1) {
  RayIntervals piece;
  piece.Add(t0, t1, s0, s1);
  return piece;
}

void RayIntervals::Add(double t0, double t1, int s0, int s1) {
  // An interval with t1 < t0 is dropped; t1 == t0 is kept as a single point.
  if (t1 < t0) return;
  // Capacity: each primitive contributes at most two pieces and intersections of sorted lists
  // never exceed the sum of the pieces; an overflow would be a programming error.
  if (fSize == kCapacity) return;
  fItems[fSize++] = {t0, t1, s0, s1};
}

// Gives the t where s + t w >= 0. w > 0 gives [-s/w, inf), entered through surface, and w < 0
// gives (-inf, -s/w]. For example, s = -2 and w = 1 give [2, inf). A parallel ray lies inside
// everywhere when s >= parallelMargin and nowhere otherwise.
RayIntervals RayIntervals::HalfSpace(double s, double w, int surface, double parallelMargin) {
  RayIntervals r;
  if (w > 0) {
    r.Add(-s / w, kInfinity, surface, -1);
  } else if (w < 0) {
    r.Add(-kInfinity, -s / w, -1, surface);
  } else if (s >= parallelMargin) {
    r.Add(-kInfinity, kInfinity, -1, -1);
  }
  return r;
}

namespace {
// Roots t0 <= t1 of |(p + t v)_perp|^2 = R^2; false when the line misses or runs parallel.
bool CylinderRoots(const G4ThreeVector& p, const G4ThreeVector& v, double R, double& t0,
                   double& t1) {
  // This is the half-b form a t^2 + 2 b t + c = 0, with roots q/a and c/q, which avoids
  // cancellation. For example, p=(2,0), v=(-1,0) and R=1 give a=1, b=-2, c=3 and q=3, so the roots
  // are 3 and 1, swapped to 1 and 3.
  const double a = v.x() * v.x() + v.y() * v.y();
  const double b = p.x() * v.x() + p.y() * v.y();
  const double c = p.x() * p.x() + p.y() * p.y() - R * R;
  if (a < 1e-300) return false;
  const double disc = b * b - a * c;
  if (disc < 0) return false;
  const double q = -(b + std::copysign(std::sqrt(disc), b));
  // q is 0 only when b and disc are both 0, which means p is tangent to the circle; both roots are
  // then 0.
  if (q == 0) {
    t0 = t1 = 0;
    return true;
  }
  t0 = q / a;
  t1 = c / q;
  if (t0 > t1) std::swap(t0, t1);
  return true;
}
}  // namespace

RayIntervals RayIntervals::InsideCylinder(const G4ThreeVector& p, const G4ThreeVector& v, double R,
                                          int surface) {
  double t0, t1;
  if (CylinderRoots(p, v, R, t0, t1)) {
    RayIntervals r;
    r.Add(t0, t1, surface, surface);
    return r;
  }
  // For a ray parallel to the axis the answer is all or nothing; here the boundary counts as
  // inside.
  const bool parallelInside =
      (v.x() * v.x() + v.y() * v.y() < 1e-300) && (p.x() * p.x() + p.y() * p.y() <= R * R);
  return parallelInside ? All() : None();
}

RayIntervals RayIntervals::OutsideCylinder(const G4ThreeVector& p, const G4ThreeVector& v, double R,
                                           int surface) {
  double t0, t1;
  if (CylinderRoots(p, v, R, t0, t1)) {
    RayIntervals r;
    r.Add(-kInfinity, t0, -1, surface);
    r.Add(t1, kInfinity, surface, -1);
    return r;
  }
  // The comparison is strict, so a parallel ray lying on the cylinder counts as outside it.
  const bool parallelInside =
      (v.x() * v.x() + v.y() * v.y() < 1e-300) && (p.x() * p.x() + p.y() * p.y() < R * R);
  return parallelInside ? None() : All();
}

RayIntervals RayIntervals::Intersect(const RayIntervals& other) const {
  RayIntervals r;
  int i = 0, j = 0;
  // A two-pointer sweep over both sorted lists. Each step emits the overlap of the current pair,
  // from the later start to the earlier end, with those ends' surfaces. Add drops empty overlaps,
  // and the list that ends first advances. For example, [0,5] with [1,2],[4,8] gives [1,2],[4,5].
  while (i < fSize && j < other.fSize) {
    const RayInterval& a = fItems[i];
    const RayInterval& b = other.fItems[j];
    const bool aStartsLater = a.t0 >= b.t0;
    const bool aEndsFirst = a.t1 <= b.t1;
    r.Add(aStartsLater ? a.t0 : b.t0, aEndsFirst ? a.t1 : b.t1,
          aStartsLater ? a.surface0 : b.surface0, aEndsFirst ? a.surface1 : b.surface1);
    if (aEndsFirst) {
      ++i;
    } else {
      ++j;
    }
  }
  return r;
}

RayIntervals RayIntervals::Unite(const RayIntervals& other) const {
  std::array<RayInterval, std::size_t{2} * kCapacity> all{};
  int n = 0;
  for (int i = 0; i < fSize; ++i) all[n++] = fItems[i];
  for (int i = 0; i < other.fSize; ++i) all[n++] = other.fItems[i];
  // After sorting by start, any piece that begins at or before the last kept end extends it. The
  // end surface follows whichever piece reaches further.
  std::sort(all.begin(), all.begin() + n,
            [](const RayInterval& a, const RayInterval& b) { return a.t0 < b.t0; });
  RayIntervals r;
  for (int i = 0; i < n; ++i) {
    if (r.fSize > 0 && all[i].t0 <= r.fItems[r.fSize - 1].t1) {
      RayInterval& last = r.fItems[r.fSize - 1];
      if (all[i].t1 > last.t1) {
        last.t1 = all[i].t1;
        last.surface1 = all[i].surface1;
      }
    } else {
      r.Add(all[i].t0, all[i].t1, all[i].surface0, all[i].surface1);
    }
  }
  return r;
}

RayIntervals RayIntervals::Merged(double halfTolerance) const {
  if (fSize <= 1) return *this;
  RayIntervals r;
  for (int i = 0; i < fSize; ++i) {
    // A gap shorter than two half tolerances is bridged. For example, with halfTolerance 1e-9,
    // [0,1] and [1+1e-9, 2] become [0,2].
    if (r.fSize > 0 && fItems[i].t0 - r.fItems[r.fSize - 1].t1 < 2 * halfTolerance) {
      RayInterval& last = r.fItems[r.fSize - 1];
      last.t1 = fItems[i].t1;
      last.surface1 = fItems[i].surface1;
    } else {
      r.Add(fItems[i].t0, fItems[i].t1, fItems[i].surface0, fItems[i].surface1);
    }
  }
  return r;
}

double RayIntervals::EntryDistance(double halfTolerance, int* surface) const {
  const RayIntervals pieces = Merged(halfTolerance);
  for (int i = 0; i < pieces.fSize; ++i) {
    const RayInterval& piece = pieces.fItems[i];
    const double start = std::max(piece.t0, 0.);
    // Pieces ending behind the start point, or merely touched, are not entered.
    if (piece.t1 <= halfTolerance || piece.t1 - start <= 2 * halfTolerance) continue;
    if (surface != nullptr) *surface = piece.surface0;
    return (piece.t0 < halfTolerance) ? 0. : piece.t0;
  }
  return kInfinity;
}

double RayIntervals::ExitDistance(double halfTolerance, int* surface) const {
  const RayIntervals pieces = Merged(halfTolerance);
  int best = -1;
  for (int i = 0; i < pieces.fSize; ++i) {
    // The last piece holding p within tolerance is used. For example, [-1,3] and [5,6] give 3.
    if (pieces.fItems[i].t0 <= halfTolerance && pieces.fItems[i].t1 >= -halfTolerance) best = i;
  }
  if (best < 0) {
    // The start point is outside: report the nearest surface behind or ahead as crossed now.
    double nearest = kInfinity;
    for (int i = 0; i < pieces.fSize; ++i) {
      // The nearest piece is chosen by the smaller of |t0| and |t1|.
      const double d = std::min(std::fabs(pieces.fItems[i].t0), std::fabs(pieces.fItems[i].t1));
      if (d < nearest) {
        nearest = d;
        best = i;
      }
    }
    if (surface != nullptr) *surface = (best >= 0) ? pieces.fItems[best].surface1 : -1;
    return 0.;
  }
  if (surface != nullptr) *surface = pieces.fItems[best].surface1;
  // An end within half a tolerance counts as exiting at once.
  return (pieces.fItems[best].t1 < halfTolerance) ? 0. : pieces.fItems[best].t1;
}

}  // namespace detail
