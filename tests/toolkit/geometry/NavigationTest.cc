// Straight rays through a small nested geometry with touching daughters, a daughter flush
// with its mother's face, a rotated replica and a voxelised mother of 48 cells: every boundary
// must be crossed exactly once, at the right place, with the right touchable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "G4Box.hh"
#include "G4GeometryManager.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4PVReplica.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "G4TouchableHistory.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "Randomize.hh"

namespace {

// One entry per volume met on a walk: its name, the replica number at depth 0 of the touchable,
// and the point where the navigator located it. For the first entry that point is the start.
struct Crossing {
  std::string volume;
  int copy;
  G4ThreeVector entry;
};

G4LogicalVolume* Logical(G4VSolid* solid, const char* name) {
  return new G4LogicalVolume(solid, G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR"), name);
}

// Builds one geometry for the whole suite and keeps it in gWorld; each test gets a fresh navigator
// set on that world.
class Navigation : public ::testing::Test {
 protected:
  // Layout in mm: the world's half-size is 500. Module spans x and y ±100 and z ±50. A spans x -40
  // to 0 and B 0 to 40, touching at x = 0. Edge spans z 30 to 50, its top flush with Module's.
  // Plane spans z 25 to 35, and the Chamber disc sits at z 300, clear of Module.
  static void SetUpTestSuite() {
    auto* world = Logical(new G4Box("World", 500, 500, 500), "World");
    auto* module = Logical(new G4Box("Module", 100, 100, 50), "Module");
    auto* a = Logical(new G4Box("A", 20, 20, 10), "A");
    auto* b = Logical(new G4Box("B", 20, 20, 10), "B");
    auto* edge = Logical(new G4Box("Edge", 10, 10, 10), "Edge");
    auto* plane = Logical(new G4Box("Plane", 30, 30, 5), "Plane");
    auto* slice = Logical(new G4Box("Slice", 5, 30, 5), "Slice");
    gWorld = new G4PVPlacement(nullptr, {}, world, "World", nullptr, false, 0);
    new G4PVPlacement(nullptr, {}, module, "Module", world, false, 0);
    new G4PVPlacement(nullptr, {-20, 0, 0}, a, "A", module, false, 0);
    new G4PVPlacement(nullptr, {20, 0, 0}, b, "B", module, false, 1);
    new G4PVPlacement(nullptr, {0, 60, 40}, edge, "Edge", module, false, 0);
    // The placements keep pointers to their matrices, which live as long as the geometry.
    static G4RotationMatrix turn = CLHEP::HepRotationZ(90 * deg);
    new G4PVPlacement(&turn, {0, 0, 30}, plane, "Plane", module, false, 7);
    // Six slices of width 10 along the plane's local x fill its full 60 mm width with no gap.
    new G4PVReplica("Slice", slice, plane, kXAxis, 6, 10);

    // 48 wire-chamber cells (trapezoids laid across a disc, as in the third wire chamber).
    auto* chamber = Logical(new G4Tubs("Chamber", 0, 123.6, 1.9746, 0, 360 * deg), "Chamber");
    static G4RotationMatrix cellTurn =
        G4RotationMatrix().rotateZ(90 * deg).rotateY(90 * deg).inverse();
    // Cell j runs from xa to xb, 4.8 wide and centred at 2.4·(2j - 47). 15276.96 is 123.6 squared,
    // so the Trd's two half-lengths are the disc's half-chords at xa and xb. For j = 0: xa =
    // -115.2, xb = -110.4, half-lengths about 44.79 and 55.58, centre -112.8.
    for (int j = 0; j < 48; ++j) {
      const double xa = 4.8 * (j - 24), xb = 4.8 * (j - 23);
      auto* cell = Logical(new G4Trd("Cell", std::sqrt(15276.96 - xa * xa),
                                     std::sqrt(15276.96 - xb * xb), 1.9746, 1.9746, 2.4),
                           "Cell");
      // Centres 4.8 apart match the Trd's full length of 2·2.4, so the 48 cells tile the disc
      // across x from -115.2 to 115.2.
      new G4PVPlacement(&cellTurn, {2.4 * (2 * j - 47), 0, 0}, cell, "Cell", chamber, false, j);
    }
    new G4PVPlacement(nullptr, {0, 0, 300}, chamber, "Chamber", world, false, 0);
  }

  void SetUp() override { navigator.SetWorldVolume(gWorld); }

  // Steps along the ray from p until it leaves the world.
  std::vector<Crossing> Walk(G4ThreeVector p, G4ThreeVector v) {
    v = v.unit();
    std::vector<Crossing> crossings;
    // The first locate is a full search from the world; later ones search relative to the last
    // volume.
    G4VPhysicalVolume* pv = navigator.LocateGlobalPointAndSetup(p, &v, false, false);
    while (pv != nullptr && crossings.size() < 1000) {
      std::unique_ptr<G4TouchableHistory> touchable(navigator.CreateTouchableHistory());
      crossings.push_back({pv->GetName(), touchable->GetReplicaNumber(), p});
      G4double safety = 0;
      const G4double step = navigator.ComputeStep(p, v, kInfinity, safety);
      // A step of kInfinity ends the walk. Normally the walk ends when the locate past the world's
      // face returns null.
      if (step == kInfinity) break;
      p += step * v;
      // Marks the step as ended on a boundary, so the relative locate that follows crosses into
      // the next volume.
      navigator.SetGeometricallyLimitedStep();
      pv = navigator.LocateGlobalPointAndSetup(p, &v, true, false);
    }
    return crossings;
  }

  static std::string Names(const std::vector<Crossing>& crossings) {
    std::string s;
    for (const auto& c : crossings) s += c.volume + ":" + std::to_string(c.copy) + " ";
    return s;
  }

  static inline G4VPhysicalVolume* gWorld = nullptr;
  G4Navigator navigator;
};

TEST_F(Navigation, TouchingDaughtersAreCrossedOnceEach) {
  const auto crossings = Walk({-400, 0, 0}, {1, 0, 0});
  EXPECT_EQ(Names(crossings), "World:0 Module:0 A:0 B:1 Module:0 World:0 ");
  // Entries fall at the start, Module's face, A's face, the shared face at 0 into B, B's far face
  // back into Module, and Module's far face back into World. The next boundary is the world's,
  // which ends the walk.
  const double expected[] = {-400, -100, -40, 0, 40, 100};
  ASSERT_EQ(crossings.size(), 6u);
  for (size_t i = 0; i < crossings.size(); ++i) {
    EXPECT_NEAR(crossings[i].entry.x(), expected[i], 1e-9) << i;
  }
}

TEST_F(Navigation, DaughterFlushWithMotherFaceLeavesBoth) {
  // From z 0 at y 60 the ray enters Edge at z 30. At z 50 it leaves Edge and Module together and
  // goes straight to World.
  auto upwards = Walk({0, 60, 0}, {0, 0, 1});
  upwards.resize(3);  // the ray goes on through the chamber further up
  EXPECT_EQ(Names(upwards), "Module:0 Edge:0 World:0 ");
  EXPECT_NEAR(upwards[2].entry.z(), 50, 1e-9);
  // Downwards, World gives way to Edge directly at z 50, then to Module at z 30, then to World at
  // z -50.
  EXPECT_EQ(Names(Walk({0, 60, 200}, {0, 0, -1})), "World:0 Edge:0 Module:0 World:0 ");
}

TEST_F(Navigation, ReplicaCopiesInTurnedPlane) {
  // The plane's frame is turned by +90 degrees about z, so its slices run along global y,
  // copy 5 at the lowest y.
  const auto along = Walk({0, -200, 30}, {0, 1, 0});
  EXPECT_EQ(Names(along),
            "World:0 Module:0 Slice:5 Slice:4 Slice:3 Slice:2 Slice:1 Slice:0 Module:0 World:0 ");
  // Entries 2 to 7 fall at y -30, -20, ..., 20, one 10 mm slice each.
  for (int i = 2; i <= 7; ++i) EXPECT_NEAR(along[i].entry.y(), -30 + 10 * (i - 2), 1e-9);

  // y = 12 lies in the slice from 10 to 20, copy 1, centred at y 15. Depth 0 is the slice, depth 1
  // the plane (copy 7) and depth 2 the module.
  navigator.LocateGlobalPointAndSetup({0, 12, 30});
  std::unique_ptr<G4TouchableHistory> touchable(navigator.CreateTouchableHistory());
  EXPECT_EQ(touchable->GetHistoryDepth(), 3);
  EXPECT_EQ(touchable->GetVolume()->GetName(), "Slice");
  EXPECT_EQ(touchable->GetReplicaNumber(0), 1);
  EXPECT_EQ(touchable->GetCopyNumber(1), 7);
  EXPECT_EQ(touchable->GetVolume(2)->GetName(), "Module");
  EXPECT_NEAR((touchable->GetTranslation() - G4ThreeVector(0, 15, 30)).mag(), 0, 1e-9);
  G4RotationMatrix frame;
  frame.rotateZ(90 * deg);
  EXPECT_TRUE(touchable->GetRotation()->isNear(frame, 1e-12));
  EXPECT_EQ(touchable->GetSolid()->GetName(), "Slice");
  // The point's -3 mm offset from the slice's centre in global y shows up as +3 on the slice's
  // local x, the axis the turned frame lays along global y.
  EXPECT_NEAR(
      (navigator.GetGlobalToLocalTransform().TransformPoint({0, 12, 30}) - G4ThreeVector(3, 0, 0))
          .mag(),
      0, 1e-9);
}

TEST_F(Navigation, SharedFaceDecidedByDirection) {
  const G4ThreeVector face(0, 0, 0), plusX(1, 0, 0), minusX(-1, 0, 0);
  // At the shared face x = 0 the direction picks the volume being entered: +x gives B and -x gives
  // A. With no direction, either may be returned.
  EXPECT_EQ(navigator.LocateGlobalPointAndSetup(face, &plusX, false, false)->GetName(), "B");
  EXPECT_EQ(navigator.LocateGlobalPointAndSetup(face, &minusX, false, false)->GetName(), "A");
  const std::string either = navigator.LocateGlobalPointAndSetup(face, nullptr, false)->GetName();
  EXPECT_TRUE(either == "A" || either == "B");
  EXPECT_EQ(navigator.LocateGlobalPointAndSetup({0, 0, 600}, nullptr, false), nullptr);
}

TEST_F(Navigation, StepSafetyAndExitNormal) {
  const G4ThreeVector start(-30, 0, 0), v(1, 0, 0);
  navigator.LocateGlobalPointAndSetup(start, &v, false, false);
  G4double safety = 0;
  // A's +x face is 30 mm ahead, beyond the proposed 5 mm, so the step comes back as kInfinity:
  // geometry does not limit the proposed step.
  EXPECT_EQ(navigator.ComputeStep(start, v, 5., safety), kInfinity) << "boundary beyond 5 mm";
  EXPECT_NEAR(safety, 10., 1e-9);  // the y-z faces of A are 10 mm away in z
  EXPECT_NEAR(navigator.ComputeSafety(start), 10., 1e-9);
  EXPECT_NEAR(navigator.ComputeStep(start, v, kInfinity, safety), 30., 1e-9);
  navigator.SetGeometricallyLimitedStep();
  const G4ThreeVector end = start + 30 * v;
  // At x = 0 the ray leaves A for Module and enters B in the same relocation, so both flags are
  // set. The exit normal is A's +x face, equal to v.
  EXPECT_EQ(navigator.LocateGlobalPointAndSetup(end, &v, true, false)->GetName(), "B");
  EXPECT_TRUE(navigator.ExitedMotherVolume());
  EXPECT_TRUE(navigator.EnteredDaughterVolume());
  G4bool valid = false;
  EXPECT_EQ(navigator.GetGlobalExitNormal(end, &valid), v);
  EXPECT_TRUE(valid);
}

TEST_F(Navigation, TouchableHandleUpdates) {
  G4TouchableHandle handle;
  const G4ThreeVector v(0, 0, 1);
  navigator.LocateGlobalPointAndUpdateTouchableHandle({20, 0, 0}, v, handle, false);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->GetVolume()->GetName(), "B");
  EXPECT_EQ(handle->GetCopyNumber(), 1);
  G4TouchableHandle copy = handle;
  // Handles are reference counted; the copy raises the count to two.
  EXPECT_EQ(copy.Count(), 2u);
}

TEST_F(Navigation, APointOutsideTheWorldLocatesToNoVolume) {
  // A step to the world's face, moving out; then points beyond it located afresh. Each way the
  // touchable holds no volume and no history, and the navigator starts again afterwards.
  const G4ThreeVector start(0, 0, 400), v(0, 0, 1);
  G4TouchableHandle handle;
  navigator.LocateGlobalPointAndUpdateTouchableHandle(start, v, handle, false);
  ASSERT_EQ(handle->GetVolume()->GetName(), "World");
  G4double safety = 0;
  const G4double step = navigator.ComputeStep(start, v, kInfinity, safety);
  // From z 400, the world's top face at 500 is 100 mm away.
  ASSERT_NEAR(step, 100, 1e-9);
  navigator.SetGeometricallyLimitedStep();
  navigator.LocateGlobalPointAndUpdateTouchableHandle(start + step * v, v, handle);
  EXPECT_TRUE(navigator.ExitedMotherVolume());
  EXPECT_EQ(handle->GetVolume(), nullptr);
  EXPECT_EQ(handle->GetHistoryDepth(), 0);

  G4TouchableHandle fresh;
  navigator.LocateGlobalPointAndUpdateTouchableHandle({0, 0, 600}, v, fresh, false);
  EXPECT_EQ(fresh->GetVolume(), nullptr);
  EXPECT_EQ(std::unique_ptr<G4TouchableHistory>(navigator.CreateTouchableHistory())->GetVolume(),
            nullptr);
  G4TouchableHistory updated;
  navigator.LocateGlobalPointAndUpdateTouchable({600, 0, 0}, v, &updated, false);
  EXPECT_EQ(updated.GetVolume(), nullptr);
  EXPECT_EQ(updated.GetHistoryDepth(), 0);

  // A full search from inside the world works again after the outside locates. B sits two levels
  // below the world.
  navigator.LocateGlobalPointAndUpdateTouchableHandle({20, 0, 0}, v, handle, false);
  EXPECT_EQ(handle->GetVolume()->GetName(), "B");
  EXPECT_EQ(handle->GetHistoryDepth(), 2);
}

TEST_F(Navigation, VoxelisedMotherAgreesWithLinearSearch) {
  // Each ray is walked twice: first with the geometry open, using linear search, then after
  // CloseGeometry has built the voxels. Both walks must give the same crossings.
  CLHEP::HepRandom::setTheSeed(4242);
  std::vector<std::pair<G4ThreeVector, G4ThreeVector>> rays;
  for (int i = 0; i < 300; ++i) {
    // Targets fall in the chamber's region: x and y within ±120, and z within 1.95 of 300, against
    // the chamber's 1.9746 half-thickness. Every third ray runs almost along x and the others in
    // random directions, each starting 450 mm back. A start outside the world gives an empty walk
    // in both passes.
    const G4ThreeVector target(240 * G4UniformRand() - 120, 240 * G4UniformRand() - 120,
                               300 + 3.9 * G4UniformRand() - 1.95);
    const G4ThreeVector v =
        (i % 3 == 0) ? G4ThreeVector(1, 0.01 * i, 0.001).unit() : G4RandomDirection();
    rays.emplace_back(target - 450 * v, v);
  }
  std::vector<std::string> linear;
  for (const auto& [p, v] : rays) linear.push_back(Names(Walk(p, v)));
  ASSERT_TRUE(G4GeometryManager::GetInstance()->CloseGeometry());
  int cellsCrossed = 0;
  for (size_t i = 0; i < rays.size(); ++i) {
    const auto crossings = Walk(rays[i].first, rays[i].second);
    EXPECT_EQ(Names(crossings), linear[i]) << "ray " << i;
    for (const auto& c : crossings) cellsCrossed += (c.volume == "Cell");
  }
  G4GeometryManager::GetInstance()->OpenGeometry();
  // Over 300 cell entries across all rays show that the rays do pass through the chamber.
  EXPECT_GT(cellsCrossed, 300);
  // A ray along the strips' axis crosses all 48 cells in order, each once.
  const auto across = Walk({-200, 0, 300}, {1, 0, 0});
  int expectedCopy = 0;
  for (const auto& c : across) {
    if (c.volume == "Cell") {
      EXPECT_EQ(c.copy, expectedCopy++);
    }
  }
  EXPECT_EQ(expectedCopy, 48);
}

}  // namespace
