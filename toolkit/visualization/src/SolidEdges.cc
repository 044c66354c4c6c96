/*
 * Produces the edges of a Geant4 solid as 3D polylines for wireframe drawing. Boxes, trapezoids
 * and tubes get their exact edges, with arcs cut into straight segments. A displaced solid reuses
 * its constituent's edges, moved by its transform. A union, subtraction or intersection keeps only
 * those parts of each constituent's edges that lie on the combined surface, found by sampling and
 * bisection. Any other solid is drawn as its bounding box, and the overload with a placement then
 * moves every point by that placement.
 */
#include "detail/SolidEdges.hh"

#include <array>
#include <cmath>

#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4PhysicalConstants.hh"
#include "G4Point3D.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4VSolid.hh"

namespace detail {

namespace {

// Pieces per constituent edge segment when edges are sorted by a Boolean's surface.
constexpr G4int kBooleanPieces = 48;

using Corners = std::array<G4ThreeVector, 8>;  // -z face then +z face, counter-clockwise

// Twelve edges as six polylines: each end face as a closed loop of five points, plus four lines
// joining matching corners.
std::vector<Polyline3D> HexahedronEdges(const Corners& c) {
  std::vector<Polyline3D> edges = {{c[0], c[1], c[2], c[3], c[0]}, {c[4], c[5], c[6], c[7], c[4]}};
  for (int i = 0; i < 4; ++i) edges.push_back({c[i], c[i + 4]});
  return edges;
}

// These are the corners of a box whose half-lengths change from (dx1, dy1) at -z to (dx2, dy2) at
// +z; a plain box passes the same half-lengths for both ends.
Corners TrapezoidCorners(G4double dx1, G4double dy1, G4double dx2, G4double dy2, G4double dz) {
  return {G4ThreeVector(-dx1, -dy1, -dz), G4ThreeVector(dx1, -dy1, -dz),
          G4ThreeVector(dx1, dy1, -dz),   G4ThreeVector(-dx1, dy1, -dz),
          G4ThreeVector(-dx2, -dy2, dz),  G4ThreeVector(dx2, -dy2, dz),
          G4ThreeVector(dx2, dy2, dz),    G4ThreeVector(-dx2, dy2, dz)};
}

Polyline3D Arc(G4double radius, G4double z, G4double startPhi, G4double deltaPhi,
               G4int segmentsPerCircle) {
  // The segment count scales with the arc's share of a full turn and is rounded up; e.g. 24 per
  // circle and a quarter turn give 6 segments and 7 points. The small subtraction stops an exact
  // fraction from gaining a segment through rounding error, and at least one segment is always
  // used.
  const G4int n =
      std::max(1, static_cast<G4int>(std::ceil(segmentsPerCircle * deltaPhi / twopi - 1e-9)));
  Polyline3D arc;
  for (G4int i = 0; i <= n; ++i) {
    const G4double phi = startPhi + deltaPhi * i / n;
    arc.emplace_back(radius * std::cos(phi), radius * std::sin(phi), z);
  }
  return arc;
}

std::vector<Polyline3D> TubsEdges(const G4Tubs& tubs, G4int segmentsPerCircle) {
  const G4double rmin = tubs.GetInnerRadius(), rmax = tubs.GetOuterRadius();
  const G4double dz = tubs.GetZHalfLength();
  const G4double sphi = tubs.GetStartPhiAngle(), dphi = tubs.GetDeltaPhiAngle();
  std::vector<Polyline3D> edges;
  // Outer arcs, and inner arcs for a hollow tube, are made at both end planes.
  for (G4double z : {-dz, dz}) {
    edges.push_back(Arc(rmax, z, sphi, dphi, segmentsPerCircle));
    if (rmin > 0.) edges.push_back(Arc(rmin, z, sphi, dphi, segmentsPerCircle));
  }
  // Only a tube cut in phi has flat phi faces; each outline runs inner-bottom, outer-bottom,
  // outer-top, inner-top.
  if (dphi < twopi) {
    for (G4double phi : {sphi, sphi + dphi}) {
      const G4ThreeVector radial(std::cos(phi), std::sin(phi), 0.);
      const G4ThreeVector inner = rmin * radial, outer = rmax * radial;
      const G4ThreeVector down(0., 0., -dz), up(0., 0., dz);
      edges.push_back({inner + down, outer + down, outer + up, inner + up});
      // A hollow tube closes the loop back to its start. For a solid tube, inner is the axis
      // point, and the segment along the axis is left out.
      if (rmin > 0.) edges.back().push_back(inner + down);
    }
  }
  return edges;
}

// The point between a kept point and a dropped one where keeping ends, to well below the
// tolerance after the bisections.
template <typename Keep>
G4ThreeVector KeptEnd(const Keep& keep, G4ThreeVector in, G4ThreeVector out) {
  // Forty halvings shrink the interval to 2^-40, about 1e-12, of its starting length.
  for (G4int i = 0; i < 40; ++i) {
    const G4ThreeVector middle = 0.5 * (in + out);
    (keep(middle) ? in : out) = middle;
  }
  return in;
}

// The parts of one constituent's edges that keep(point) accepts, as polylines.
template <typename Keep>
void KeepParts(const std::vector<Polyline3D>& edges, const Keep& keep,
               std::vector<Polyline3D>& kept) {
  for (const Polyline3D& edge : edges) {
    Polyline3D run;
    for (std::size_t i = 1; i < edge.size(); ++i) {
      // Each segment is split into kBooleanPieces equal pieces, and each piece is judged by its
      // midpoint.
      const G4ThreeVector a = edge[i - 1], step = (edge[i] - a) / kBooleanPieces;
      for (G4int k = 0; k < kBooleanPieces; ++k) {
        const G4ThreeVector start = a + k * step, middle = start + 0.5 * step, end = start + step;
        // A rejected midpoint ends any open run at the boundary bisected between the kept start
        // and the rejected middle.
        if (!keep(middle)) {
          if (!run.empty()) {
            run.push_back(KeptEnd(keep, start, middle));
            kept.push_back(run);
            run.clear();
          }
          continue;
        }
        // A new run begins at the piece's start if that point is kept, otherwise at the boundary
        // found between the middle and the start.
        if (run.empty()) run.push_back(keep(start) ? start : KeptEnd(keep, middle, start));
        if (keep(end)) {
          run.push_back(end);
        } else {
          // The piece leaves the kept region before its end, so the run closes at the boundary and
          // the next kept piece starts a new run.
          run.push_back(KeptEnd(keep, middle, end));
          kept.push_back(run);
          run.clear();
        }
      }
    }
    // A run still open at the end of an edge is kept as well.
    if (run.size() > 1) kept.push_back(run);
  }
}

// An edge point of one constituent lies on the Boolean's surface when, with respect to the
// other constituent, it is: for a union, not inside it; for an intersection, not outside it;
// for a subtraction, not inside the subtracted solid (first constituent's edges) or not
// outside the first solid (second constituent's edges). Testing against the other
// constituent alone keeps points of an arc's chords, which leave the curved surface a little.
std::vector<Polyline3D> BooleanEdges(const G4VSolid& boolean, G4int segmentsPerCircle) {
  const G4String type = boolean.GetEntityType();
  std::vector<Polyline3D> kept;
  for (G4int no = 0; no < 2; ++no) {
    // no is the constituent whose edges are tested, and other is the one they are judged against.
    const G4VSolid& other = *boolean.GetConstituentSolid(1 - no);
    const G4bool keepOutside = type == "G4UnionSolid" || (type == "G4SubtractionSolid" && no == 0);
    const auto keep = [&](const G4ThreeVector& p) {
      // Points on the other solid's surface (kSurface) pass in every case, since the test rejects
      // only one of kInside and kOutside.
      return other.Inside(p) != (keepOutside ? kInside : kOutside);
    };
    // A constituent may itself be a Boolean or displaced solid; SolidEdges recurses through it.
    KeepParts(SolidEdges(*boolean.GetConstituentSolid(no), segmentsPerCircle), keep, kept);
  }
  return kept;
}

}  // namespace

std::vector<Polyline3D> SolidEdges(const G4VSolid& solid, G4int segmentsPerCircle) {
  const G4String type = solid.GetEntityType();
  if (type == "G4Box") {
    // The static_cast is chosen by the entity type string, so it depends on GetEntityType naming
    // the concrete class.
    const auto& box = static_cast<const G4Box&>(solid);
    const G4double dx = box.GetXHalfLength(), dy = box.GetYHalfLength();
    return HexahedronEdges(TrapezoidCorners(dx, dy, dx, dy, box.GetZHalfLength()));
  }
  if (type == "G4Trd") {
    const auto& trd = static_cast<const G4Trd&>(solid);
    return HexahedronEdges(TrapezoidCorners(trd.GetXHalfLength1(), trd.GetYHalfLength1(),
                                            trd.GetXHalfLength2(), trd.GetYHalfLength2(),
                                            trd.GetZHalfLength()));
  }
  if (type == "G4Tubs") return TubsEdges(static_cast<const G4Tubs&>(solid), segmentsPerCircle);
  if (type == "G4DisplacedSolid") {
    const auto& displaced = static_cast<const G4DisplacedSolid&>(solid);
    std::vector<Polyline3D> edges =
        SolidEdges(*displaced.GetConstituentMovedSolid(), segmentsPerCircle);
    // Each edge point of the moved constituent is carried into the displaced solid's frame by its
    // direct transform.
    const G4AffineTransform move = displaced.GetDirectTransform();
    for (Polyline3D& edge : edges) {
      for (G4ThreeVector& point : edge) point = move.TransformPoint(point);
    }
    return edges;
  }
  if (type == "G4UnionSolid" || type == "G4SubtractionSolid" || type == "G4IntersectionSolid") {
    return BooleanEdges(solid, segmentsPerCircle);
  }
  // For any other solid type, the edges are the twelve edges of its local bounding box, placed
  // where BoundingLimits puts that box.
  G4ThreeVector low, high;
  solid.BoundingLimits(low, high);
  const G4ThreeVector centre = 0.5 * (low + high), half = 0.5 * (high - low);
  Corners corners = TrapezoidCorners(half.x(), half.y(), half.x(), half.y(), half.z());
  for (G4ThreeVector& corner : corners) corner += centre;
  return HexahedronEdges(corners);
}

std::vector<Polyline3D> SolidEdges(const G4VSolid& solid, G4int segmentsPerCircle,
                                   const G4Transform3D& placement) {
  std::vector<Polyline3D> edges = SolidEdges(solid, segmentsPerCircle);
  for (Polyline3D& edge : edges) {
    for (G4ThreeVector& point : edge) {
      // Converting to G4Point3D makes the transform apply its translation, which it would not do
      // for a vector.
      const G4Point3D moved = placement * G4Point3D(point);
      point = G4ThreeVector(moved.x(), moved.y(), moved.z());
    }
  }
  return edges;
}

}  // namespace detail
