// One battery for every solid: surface points and points shifted off the surface by
// fractions and multiples of the tolerance, random points whose Inside() answer must agree
// with the distances and safeties, and the cubic volume against a Monte Carlo count. The
// solids are those the detector uses, in the dimensions it uses them (mm).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "G4Box.hh"
#include "G4IntersectionSolid.hh"
#include "G4RandomDirection.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4UnionSolid.hh"
#include "Randomize.hh"

namespace {

struct SolidCase {
  const char* name;
  std::function<G4VSolid*()> make;
  bool exactVolume;  // false: Monte Carlo estimate (Boolean solids)
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.name; }

std::vector<SolidCase> Cases() {
  return {
      {"box", [] { return new G4Box("box", 135.25, 65, 0.645); }, true},
      {"tubs", [] { return new G4Tubs("tubs", 50.8, 66.675, 5.5625, 0, 360 * deg); }, true},
      {"tubs_segment", [] { return new G4Tubs("ring", 157, 167, 1, 35 * deg, 110 * deg); }, true},
      {"tubs_wide_segment", [] { return new G4Tubs("wide", 0, 10, 5, -30 * deg, 270 * deg); },
       true},
      {"trd", [] { return new G4Trd("cell", 16.6325, 22.3893, 1.582, 1.582, 1.2); }, true},
      {"subtraction_flush_hole",
       [] {
         return new G4SubtractionSolid("substrate", new G4Box("outer", 42, 42, 0.5),
                                       new G4Box("window", 31, 31, 0.5));
       },
       false},
      {"subtraction_displaced",
       [] {
         auto* board = new G4SubtractionSolid("pcb", new G4Box("pcb", 75, 75, 0.8),
                                              new G4Box("front", 32.5, 32.5, 0.4), nullptr,
                                              G4ThreeVector(0, 0, -0.4));
         return new G4SubtractionSolid("pcb", board, new G4Box("rear", 42.5, 42.5, 0.4), nullptr,
                                       G4ThreeVector(0, 0, 0.4));
       },
       false},
      {"subtraction_tubs",
       [] {
         return new G4SubtractionSolid("frame", new G4Tubs("a", 157, 245.9625, 14, 0, twopi),
                                       new G4Tubs("b", 172.7, 245.9625, 12, 0, twopi), nullptr,
                                       G4ThreeVector(0, 0, 4));
       },
       false},
      {"union_rotated",
       [] {
         static G4RotationMatrix rot = CLHEP::HepRotationZ(30 * deg);  // the solid keeps no copy
         return new G4UnionSolid("cross", new G4Box("a", 20, 4, 3), new G4Box("b", 20, 4, 3), &rot,
                                 G4ThreeVector(5, 0, 0));
       },
       false},
      {"intersection",
       [] {
         return new G4IntersectionSolid("clipped", new G4Box("a", 10, 10, 10),
                                        new G4Tubs("b", 0, 12, 20, 0, twopi));
       },
       false},
  };
}

class SolidBattery : public ::testing::TestWithParam<SolidCase> {
 protected:
  void SetUp() override {
    CLHEP::HepRandom::setTheSeed(20240611);
    solid.reset(GetParam().make());
    tol = solid->GetTolerance();
    solid->BoundingLimits(lo, hi);
  }
  G4ThreeVector RandomPointAround() const {
    const G4ThreeVector margin = 0.1 * (hi - lo);
    const G4ThreeVector a = lo - margin, size = hi - lo + 2 * margin;
    return G4ThreeVector(a.x() + size.x() * G4UniformRand(), a.y() + size.y() * G4UniformRand(),
                         a.z() + size.z() * G4UniformRand());
  }
  std::unique_ptr<G4VSolid> solid;
  G4double tol = 0;
  G4ThreeVector lo, hi;
};

TEST_P(SolidBattery, SurfacePointsAndToleranceShell) {
  int checked = 0;
  for (int i = 0; i < 2000; ++i) {
    const G4ThreeVector p = solid->GetPointOnSurface();
    ASSERT_EQ(solid->Inside(p), kSurface) << p;
    const G4ThreeVector n = solid->SurfaceNormal(p);
    ASSERT_NEAR(n.mag(), 1., 1e-9);
    EXPECT_EQ(solid->Inside(p + 0.25 * tol * n), kSurface) << p;
    EXPECT_EQ(solid->Inside(p - 0.25 * tol * n), kSurface) << p;
    // Well off the surface along the normal: outside, and inside against it (both sides
    // of edges of concave Boolean solids may belong to either, so only count clear cases).
    EXPECT_NE(solid->Inside(p + 2 * tol * n), kInside) << p;
    if (solid->Inside(p - 2 * tol * n) == kInside) ++checked;
    // Leaving along the normal takes no distance; entering against it takes none either.
    EXPECT_LT(solid->DistanceToOut(p, n), tol) << p;
    EXPECT_LT(solid->DistanceToIn(p, -n), tol) << p;
  }
  EXPECT_GT(checked, 1800);
}

TEST_P(SolidBattery, RandomPointsAgreeWithDistances) {
  for (int i = 0; i < 20000; ++i) {
    const G4ThreeVector p = RandomPointAround();
    const G4ThreeVector v = G4RandomDirection();
    const EInside where = solid->Inside(p);
    if (where == kOutside) {
      const G4double safety = solid->DistanceToIn(p);
      const G4double d = solid->DistanceToIn(p, v);
      ASSERT_LE(safety, d + tol) << p << v;
      if (d == kInfinity) continue;
      ASSERT_EQ(solid->Inside(p + d * v), kSurface) << p << v << d;
      for (double f : {0.25, 0.5, 0.75}) {
        ASSERT_NE(solid->Inside(p + f * d * v), kInside) << p << v << d << f;
      }
    } else if (where == kInside) {
      const G4double safety = solid->DistanceToOut(p);
      G4bool valid = false;
      G4ThreeVector n;
      const G4double d = solid->DistanceToOut(p, v, true, &valid, &n);
      ASSERT_GT(d, 0.) << p << v;
      ASSERT_LE(safety, d + tol) << p << v;
      ASSERT_EQ(solid->Inside(p + d * v), kSurface) << p << v << d;
      ASSERT_NEAR(n.mag(), 1., 1e-9);
      ASSERT_GE(n.dot(v), -1e-9) << "exit normal points along the motion" << p << v;
      for (double f : {0.25, 0.5, 0.75}) {
        ASSERT_NE(solid->Inside(p + f * d * v), kOutside) << p << v << d << f;
      }
    }
  }
}

TEST_P(SolidBattery, CubicVolumeMatchesPointCount) {
  const int n = 200000;
  int inside = 0;
  for (int i = 0; i < n; ++i) {
    const G4ThreeVector p(lo.x() + (hi.x() - lo.x()) * G4UniformRand(),
                          lo.y() + (hi.y() - lo.y()) * G4UniformRand(),
                          lo.z() + (hi.z() - lo.z()) * G4UniformRand());
    if (solid->Inside(p) != kOutside) ++inside;
  }
  const G4ThreeVector size = hi - lo;
  const double box = size.x() * size.y() * size.z();
  const double fraction = double(inside) / n;
  const double sigma = box * std::sqrt(fraction * (1 - fraction) / n);
  EXPECT_NEAR(solid->GetCubicVolume(), box * fraction, 5 * sigma + 1e-9 * box);
}

INSTANTIATE_TEST_SUITE_P(Solids, SolidBattery, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
