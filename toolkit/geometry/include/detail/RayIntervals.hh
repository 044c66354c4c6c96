// The pieces of a straight line p + t v (t from -infinity to +infinity) that lie inside a
// primitive solid, as a short sorted list of intervals with the surface that bounds each end.
// Primitive solids describe themselves as intersections of simple regions (half-spaces,
// cylinder interiors and exteriors); entry and exit distances, with the surface tolerance, then
// follow from one routine for all of them. Fixed capacity, no allocation.

#ifndef detail_RayIntervals_hh
#define detail_RayIntervals_hh

#include <array>

#include "G4ThreeVector.hh"
#include "geomdefs.hh"

namespace detail {

struct RayInterval {
  double t0;
  double t1;
  int surface0;  // surface crossed when entering at t0 (-1: none, unbounded)
  int surface1;  // surface crossed when leaving at t1
};

class RayIntervals {
 public:
  static constexpr int kCapacity = 8;

  // The whole line.
  static RayIntervals All();
  static RayIntervals None() { return RayIntervals(); }
  // The single piece [t0, t1] (none if t1 < t0), entered through s0 and left through s1.
  static RayIntervals Piece(double t0, double t1, int s0, int s1);

  // {t : s + t w >= 0}, bounded by surface id (the signed distance s grows into the region).
  // A line parallel to the boundary (w = 0) counts as inside when s >= parallelMargin: a
  // positive margin makes a line running along the surface miss (entering), a negative one
  // keeps it inside (leaving).
  static RayIntervals HalfSpace(double s, double w, int surface, double parallelMargin = 0);
  // {t : |(p + t v)_perp| <= R} for the cylinder about the z axis.
  static RayIntervals InsideCylinder(const G4ThreeVector& p, const G4ThreeVector& v, double R,
                                     int surface);
  // {t : |(p + t v)_perp| >= R}.
  static RayIntervals OutsideCylinder(const G4ThreeVector& p, const G4ThreeVector& v, double R,
                                      int surface);

  RayIntervals Intersect(const RayIntervals& other) const;
  RayIntervals Unite(const RayIntervals& other) const;

  int Size() const { return fSize; }
  const RayInterval& operator[](int i) const { return fItems[i]; }

  // Distance along the ray to the first entry into a piece longer than tolerance (0 when the
  // ray starts on the surface going in), kInfinity when there is none.
  double EntryDistance(double halfTolerance, int* surface = nullptr) const;
  // Distance to the exit from the piece that contains the start point (0 when the start point
  // is on the surface going out), and the surface crossed there.
  double ExitDistance(double halfTolerance, int* surface = nullptr) const;

 private:
  void Add(double t0, double t1, int s0, int s1);
  // Joins pieces separated by less than the tolerance (a ray grazing an inner surface).
  RayIntervals Merged(double halfTolerance) const;

  std::array<RayInterval, kCapacity> fItems;  // only the first fSize are set
  int fSize = 0;
};

}  // namespace detail

#endif
