// Distances along rays with answers worked out by hand, for every kind of solid, and the
// exact cubic volumes (mm, mm3).

#include <gtest/gtest.h>

#include <cmath>

#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4IntersectionSolid.hh"
#include "G4PhysicalConstants.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4UnionSolid.hh"

namespace {

// Selects the query: In asks DistanceToIn from a point outside or on the surface, Out asks
// DistanceToOut from a point inside or on it.
enum class Query { In, Out };

// One hand-worked ray; v need not be unit length, since CheckRays normalises it, and what names
// the ray in failure messages.
struct Ray {
  const char* what;
  Query query;
  G4ThreeVector p, v;
  double expected;  // kInfinity for a miss
};

// A miss must come back as exactly kInfinity, and any finite distance must match within 1e-9 mm.
void CheckRays(const G4VSolid& solid, const std::vector<Ray>& rays) {
  for (const Ray& ray : rays) {
    // Normalising lets the tables give directions such as {1, 1, 0}, which becomes (0.7071,
    // 0.7071, 0); from the box centre it reaches x = 10 after 10 * sqrt(2).
    const G4ThreeVector v = ray.v.unit();
    const double d =
        (ray.query == Query::In) ? solid.DistanceToIn(ray.p, v) : solid.DistanceToOut(ray.p, v);
    if (ray.expected == kInfinity) {
      EXPECT_EQ(d, kInfinity) << solid.GetName() << ": " << ray.what;
    } else {
      EXPECT_NEAR(d, ray.expected, 1e-9) << solid.GetName() << ": " << ray.what;
    }
  }
}

const G4ThreeVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

}  // namespace

// Half-lengths 10, 20, 30 give a volume of 20 * 40 * 60 = 48000 and an area of 2 * (800 + 2400 +
// 1200) = 8800. A point on a face moving outward, or a ray running in the plane y = 20, is a miss,
// while entering from a face takes no distance.
TEST(SolidRays, Box) {
  G4Box box("box", 10, 20, 30);
  CheckRays(box, {{"from outside along x", Query::In, {-20, 0, 0}, X, 10},
                  {"missing beside", Query::In, {-20, 25, 0}, X, kInfinity},
                  {"moving away", Query::In, {15, 0, 0}, X, kInfinity},
                  {"on the face going in", Query::In, {10, 0, 0}, -X, 0},
                  {"on the face going out", Query::In, {10, 0, 0}, X, kInfinity},
                  {"grazing a face", Query::In, {-20, 20, 0}, X, kInfinity},
                  {"centre to face", Query::Out, {0, 0, 0}, X, 10},
                  {"centre diagonal", Query::Out, {0, 0, 0}, {1, 1, 0}, 10 * std::sqrt(2.)},
                  {"on the face going out", Query::Out, {10, 0, 0}, X, 0}});
  EXPECT_DOUBLE_EQ(box.GetCubicVolume(), 48000);
  EXPECT_DOUBLE_EQ(box.GetSurfaceArea(), 8 * (200 + 600 + 300));
  G4bool valid = false;
  G4ThreeVector n;
  // Leaving the centre along +y exits through the y = 20 face, so the convex box reports a valid
  // exit normal of +Y.
  box.DistanceToOut({0, 0, 0}, Y, true, &valid, &n);
  EXPECT_TRUE(valid);
  EXPECT_EQ(n, Y);
}

// The bore is outside, so from the axis DistanceToIn stops at the inner wall at 5; the chord at y
// = 7 passes the bore and meets the outer wall at x = sqrt(100 - 49).
TEST(SolidRays, TubsFullAndHollow) {
  G4Tubs tube("tube", 5, 10, 20, 0, 360 * deg);
  CheckRays(tube, {{"from outside to the outer surface", Query::In, {-20, 0, 0}, X, 10},
                   {"from the bore to the inner surface", Query::In, {0, 0, 0}, X, 5},
                   {"along the bore", Query::In, {0, 0, -50}, Z, kInfinity},
                   {"into the end face", Query::In, {7, 0, -50}, Z, 30},
                   {"to the outer surface", Query::Out, {7, 0, 0}, X, 3},
                   {"to the inner surface", Query::Out, {7, 0, 0}, -X, 2},
                   {"to the end face", Query::Out, {7, 0, 0}, Z, 20},
                   {"chord past the bore", Query::Out, {0, 7, 0}, X, std::sqrt(100. - 49.)}});
  EXPECT_NEAR(tube.GetCubicVolume(), M_PI * (100 - 25) * 40, 1e-9);
}

// The end plane phi = 90 is x = 0 and the start plane is y = 0, so from (-5, 5) a ray along +x
// meets the segment after 5. The 270 degree segment leaves a gap in the fourth quadrant, from
// which only the end plane x = 0 can be reached.
TEST(SolidRays, TubsPhiSegments) {
  G4Tubs quarter("quarter", 0, 10, 5, 0, 90 * deg);
  CheckRays(quarter,
            {{"through the end plane", Query::In, {-5, 5, 0}, X, 5},
             {"through the start plane", Query::In, {5, -5, 0}, Y, 5},
             {"through the apex", Query::In, {-5, -5, 0}, {1, 1, 0}, 5 * std::sqrt(2.)},
             {"behind the start plane", Query::In, {-5, 0.5, 0}, -X, kInfinity},
             {"out through the end plane", Query::Out, {1, 1, 0}, -X, 1},
             {"out through the arc", Query::Out, {1, 1, 0}, {1, 1, 0}, 10 - std::sqrt(2.)}});
  EXPECT_NEAR(quarter.GetCubicVolume(), M_PI / 2 * 100 * 5, 1e-9);
  G4Tubs wide("wide", 0, 10, 5, 0, 270 * deg);
  CheckRays(wide, {{"inside the gap, away", Query::In, {5, -5, 0}, X, kInfinity},
                   {"inside the gap, towards the end plane", Query::In, {5, -5, 0}, -X, 5},
                   {"across the gap", Query::Out, {5, 5, 0}, -Y, 5}});
  // 35 + 110 = 145 degrees, so phi 90 is inside the ring and phi 0 is not. The largest x is at phi
  // 35 on the outer radius; the smallest y is at either phi end on the inner radius, since sin 35
  // = sin 145.
  G4Tubs ring("wc3_ring", 157, 167, 1, 35 * deg, 110 * deg);
  EXPECT_EQ(ring.Inside({0, 160, 0}), kInside);
  EXPECT_EQ(ring.Inside({160, 0, 0}), kOutside);
  G4ThreeVector lo, hi;
  ring.BoundingLimits(lo, hi);
  EXPECT_NEAR(hi.y(), 167, 1e-9);
  EXPECT_NEAR(hi.x(), 167 * std::cos(35 * deg), 1e-9);
  EXPECT_NEAR(lo.y(), 157 * std::sin(35 * deg), 1e-9);
}

// The half-width in x grows linearly from 10 at z = -10 to 20 at z = +10. At z = 10 - 1e-3 it is
// 20 - 5e-4, so from x = 25 the ray travels 5 + 5e-4.
TEST(SolidRays, Trd) {
  G4Trd trd("trd", 10, 20, 10, 20, 10);
  CheckRays(trd, {{"along the axis", Query::In, {0, 0, -30}, Z, 20},
                  {"into the wide end's edge", Query::In, {25, 0, 10 - 1e-3}, -X, 5 + 1e-3 / 2},
                  {"out sideways at mid height", Query::Out, {0, 0, 0}, X, 15},
                  {"out through the narrow end", Query::Out, {0, 0, 0}, -Z, 10}});
  // Beam wire-chamber strip 0: volume of a trapezoid prism, (dx1 + dx2) * 2 dy * 2 dz.
  G4Trd cell("Cellb", 16.6325, 22.3893, 1.582, 1.582, 1.2);
  EXPECT_NEAR(cell.GetCubicVolume(), (16.6325 + 22.3893) * 2 * 1.582 * 2 * 1.2, 1e-9);
}

// The window is as thick as the substrate, so its faces at z = +-0.5 are open and (0, 0, 0.5) lies
// outside. The volume is (84^2 - 62^2) * 1 = 3212 mm3; the tolerance is 0.4 percent because
// Boolean volumes are estimated.
TEST(SolidRays, SubtractionWithFlushAndDisplacedHoles) {
  G4SubtractionSolid substrate("sistrip_substrate", new G4Box("s", 42, 42, 0.5),
                               new G4Box("w", 31, 31, 0.5));
  CheckRays(substrate, {{"through the opening", Query::In, {0, 0, -5}, Z, kInfinity},
                        {"through the frame", Query::In, {35, 0, -5}, Z, 4.5},
                        {"from the side", Query::In, {-50, 0, 0}, X, 8},
                        {"from the opening into the frame", Query::In, {0, 0, 0}, X, 31},
                        {"frame to opening", Query::Out, {-40, 0, 0}, X, 9},
                        {"frame through its thickness", Query::Out, {35, 0, 0}, Z, 0.5}});
  EXPECT_EQ(substrate.Inside({0, 0, 0.5}), kOutside) << "the flush face of the hole is open";
  EXPECT_EQ(substrate.Inside({35, 0, 0.5}), kSurface);
  EXPECT_NEAR(substrate.GetCubicVolume(), 84 * 84 - 62 * 62, 0.004 * 3212);

  // The front window spans z -0.8..0 and the rear one z 0..0.8. At x = 37 only the rear window is
  // open, so material fills z -0.8..0, giving an entry after 4.2 and an exit after 0.5. The volume
  // is 36000 - 3380 - 5780 = 26840.
  auto* board = new G4SubtractionSolid("pcb", new G4Box("pcb", 75, 75, 0.8),
                                       new G4Box("front", 32.5, 32.5, 0.4), nullptr,
                                       G4ThreeVector(0, 0, -0.4));
  G4SubtractionSolid pcb("pcb_final", board, new G4Box("rear", 42.5, 42.5, 0.4), nullptr,
                         G4ThreeVector(0, 0, 0.4));
  CheckRays(pcb, {{"through both windows", Query::In, {0, 0, -5}, Z, kInfinity},
                  {"rear window only", Query::In, {37, 0, -5}, Z, 4.2},
                  {"rear window only, leaving", Query::Out, {37, 0, -0.5}, Z, 0.5},
                  {"full thickness", Query::Out, {50, 0, -0.8}, Z, 1.6}});
  EXPECT_NEAR(pcb.GetCubicVolume(), 150 * 150 * 1.6 - 65 * 65 * 0.8 - 85 * 85 * 0.8, 0.004 * 26840);
}

// The boxes span x -5..5 and 5..15 and touch at x = 5, so leaving from the centre runs through to
// 15.
TEST(SolidRays, UnionAndIntersection) {
  G4UnionSolid pair("pair", new G4Box("a", 5, 5, 5), new G4Box("b", 5, 5, 5), nullptr,
                    G4ThreeVector(10, 0, 0));
  CheckRays(pair, {{"into the first box", Query::In, {-20, 0, 0}, X, 15},
                   {"into the second box", Query::In, {30, 0, 0}, -X, 15},
                   {"across the shared face", Query::Out, {0, 0, 0}, X, 15}});
  EXPECT_EQ(pair.Inside({5, 0, 0}), kInside) << "abutting faces are interior";
  // Along the diagonal from (-20, -20), the box corner is reached after about 14.1 but the
  // radius-12 cylinder only after sqrt(800) - 12, about 16.3; the later entry counts.
  G4IntersectionSolid clipped("clipped", new G4Box("a", 10, 10, 10),
                              new G4Tubs("b", 0, 12, 20, 0, twopi));
  CheckRays(clipped, {{"box face first", Query::In, {-20, 0, 0}, X, 10},
                      {"cylinder first, box corner cut",
                       Query::In,
                       {-20, -20, 0},
                       {1, 1, 0},
                       std::sqrt(800.) - 12},
                      {"out through the cylinder", Query::Out, {0, 0, 0}, {1, 1, 0}, 12}});
}

// Placed at x = 10 with its long side along y, the box spans x 9..11 and y -3..3. Re-displacing it
// is expected to share the same moved constituent, with the offsets adding up. A Transform3D gives
// the object's own rotation instead of the frame's.
TEST(SolidRays, DisplacedSolidUsesFrameRotation) {
  // Frame rotated by +90 degrees about z: the box itself turns by -90 degrees, so its long
  // x side ends up along y.
  G4RotationMatrix rot = CLHEP::HepRotationZ(90 * deg);
  G4DisplacedSolid moved("moved", new G4Box("b", 3, 1, 1), &rot, G4ThreeVector(10, 0, 0));
  CheckRays(moved, {{"across the narrow side", Query::In, {0, 0, 0}, X, 9},
                    {"along the long side", Query::In, {10, -10, 0}, Y, 7}});
  G4DisplacedSolid twice("twice", &moved, nullptr, G4ThreeVector(0, 0, 5));
  EXPECT_EQ(twice.GetConstituentMovedSolid(), moved.GetConstituentMovedSolid());
  EXPECT_EQ(twice.Inside({10, 2.5, 5}), kInside);
  const G4Transform3D turn(CLHEP::HepRotationZ(90 * deg), G4ThreeVector(10, 0, 0));
  G4DisplacedSolid byTransform("byTransform", new G4Box("c", 3, 1, 1), turn);
  EXPECT_EQ(byTransform.Inside({10, 2.5, 0}), kInside) << "a transform turns the object itself";
}
