// The geometry behind the pictures: every solid's edges lie on its surface (Boolean solids'
// edges on the Boolean's surface, not inside), and the camera maps points to pixels and
// pixels back to rays consistently, orthogonal and perspective.

#include <gtest/gtest.h>

#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4IntersectionSolid.hh"
#include "G4PhysicalConstants.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4UnionSolid.hh"
#include "detail/Projection.hh"
#include "detail/SolidEdges.hh"

namespace {

struct EdgeCase {
  const char* name;
  G4VSolid* solid;
  std::size_t polylines;  // expected count; 0: not checked
  bool straight;          // no arcs, whose chords leave the curved surface
};

std::vector<EdgeCase> EdgeCases() {
  auto* box = new G4Box("edgeBox", 10, 20, 30);
  auto* hole = new G4Tubs("edgeHole", 0, 5, 40, 0, twopi);
  static G4RotationMatrix turn = CLHEP::HepRotationZ(30 * deg);  // outlives the solid
  return {
      {"box", box, 6, true},
      {"trd", new G4Trd("edgeTrd", 10, 5, 8, 4, 20), 6, true},
      {"full tube", new G4Tubs("edgeTube", 5, 10, 15, 0, twopi), 4, false},
      {"phi segment", new G4Tubs("edgeSegment", 5, 10, 15, 30 * deg, 100 * deg), 6, false},
      {"displaced", new G4DisplacedSolid("edgeMoved", box, &turn, {5, 0, 1}), 6, true},
      {"subtraction", new G4SubtractionSolid("edgeHoled", box, hole), 0, false},
      {"union", new G4UnionSolid("edgeCross", box, new G4Box("edgeBar", 30, 5, 5)), 0, true},
      {"intersection",
       new G4IntersectionSolid("edgeClipped", box, new G4Tubs("edgeClip", 0, 15, 25, 0, twopi)), 0,
       false},
  };
}

TEST(SolidEdges, EveryEdgeLiesOnTheSolidsSurface) {
  for (const EdgeCase& c : EdgeCases()) {
    const std::vector<detail::Polyline3D> edges = detail::SolidEdges(*c.solid, 24);
    if (c.polylines > 0) {
      EXPECT_EQ(edges.size(), c.polylines) << c.name;
    }
    EXPECT_FALSE(edges.empty()) << c.name;
    for (const detail::Polyline3D& edge : edges) {
      ASSERT_GE(edge.size(), 2u) << c.name;
      for (std::size_t i = 0; i < edge.size(); ++i) {
        EXPECT_EQ(c.solid->Inside(edge[i]), kSurface) << c.name << " point " << edge[i];
        if (i > 0 && c.straight) {
          const G4ThreeVector middle = 0.5 * (edge[i - 1] + edge[i]);
          EXPECT_EQ(c.solid->Inside(middle), kSurface) << c.name << " middle " << middle;
        }
      }
    }
  }
}

TEST(SolidEdges, SubtractedHoleShowsItsRimAndUnionHidesInnerEdges) {
  // A hole through the box, its ends on the box's faces: the rims are the hole's end circles.
  // (Where faces meet at an angle, the curve they meet in is not drawn.)
  auto* box = new G4Box("rimBox", 10, 20, 30);
  const G4SubtractionSolid holed("rimHoled", box, new G4Tubs("rimHole", 0, 5, 30, 0, twopi));
  G4bool rimOnFace = false;
  for (const detail::Polyline3D& edge : detail::SolidEdges(holed, 24)) {
    for (const G4ThreeVector& point : edge) {
      rimOnFace = rimOnFace || (std::fabs(point.perp() - 5) < 1e-9 && std::fabs(point.z()) == 30);
    }
  }
  EXPECT_TRUE(rimOnFace) << "the hole's circle on the box's faces";
  const G4UnionSolid cross("rimCross", box, new G4Box("rimBar", 30, 5, 5));
  for (const detail::Polyline3D& edge : detail::SolidEdges(cross, 24)) {
    for (const G4ThreeVector& point : edge) {
      EXPECT_FALSE(std::fabs(point.x()) < 10 - 1e-9 && std::fabs(point.y()) < 5 - 1e-9 &&
                   std::fabs(point.z()) < 5 - 1e-9)
          << "no edge inside the union: " << point;
    }
  }
}

TEST(Projection, PixelsAndRaysAgree) {
  for (const G4double halfAngle : {0., 30 * deg}) {
    detail::ViewParameters view;
    view.viewpointDirection = G4ThreeVector(1, 2, 3).unit();
    view.upVector = G4ThreeVector(0, 0, 1);
    view.fieldHalfAngle = halfAngle;
    view.zoomFactor = 1.5;
    view.targetShift = G4ThreeVector(5, -5, 10);
    const detail::Projection camera(view, G4ThreeVector(100, 0, 0), 50., 640, 480);
    const G4ThreeVector point(120, 10, -20);
    detail::ScreenPoint screen{};
    ASSERT_TRUE(camera.Project(point, screen));
    G4ThreeVector origin, direction;
    camera.Ray(screen.x, screen.y, origin, direction);
    const G4ThreeVector back = origin + ((point - origin).dot(direction)) * direction;
    EXPECT_NEAR((back - point).mag(), 0., 1e-9) << "half angle " << halfAngle;
    // The target is at the centre of the picture; up is up.
    ASSERT_TRUE(camera.Project(camera.Target(), screen));
    EXPECT_NEAR(screen.x, 320., 1e-9);
    EXPECT_NEAR(screen.y, 240., 1e-9);
    ASSERT_TRUE(camera.Project(camera.Target() + G4ThreeVector(0, 0, 1), screen));
    EXPECT_LT(screen.y, 240.);
  }
}

TEST(Projection, SceneSphereFillsTheShorterSideAtZoomOne) {
  detail::ViewParameters view;
  const detail::Projection camera(view, G4ThreeVector(), 100., 400, 300);
  detail::ScreenPoint screen{};
  ASSERT_TRUE(camera.Project(G4ThreeVector(0, 100, 0), screen));
  EXPECT_NEAR(screen.y, 0., 1e-9);
  ASSERT_TRUE(camera.Project(G4ThreeVector(100, 0, 0), screen));
  EXPECT_NEAR(screen.x, 350., 1e-9);
}

}  // namespace
