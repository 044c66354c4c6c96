// Logical and physical volumes: the placement rotation conventions, masses, stores, regions,
// the fatal set-up errors, and the overlap check on deliberately overlapping placements.

#include <gtest/gtest.h>

#include "G4Box.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4PVReplica.hh"
#include "G4PhysicalVolumeStore.hh"
#include "G4PropagatorInField.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4SolidStore.hh"
#include "G4SystemOfUnits.hh"
#include "G4TransportationManager.hh"
#include "G4Tubs.hh"
#include "Randomize.hh"
#include "support/CoutCapture.hh"

namespace {

// Returns the NIST material of that name, building it on first request.
G4Material* Material(const char* name) {
  return G4NistManager::Instance()->FindOrBuildMaterial(name);
}

// The solid and the logical volume share the name, so both stores can find them under it.
G4LogicalVolume* BoxVolume(const char* name, double dx, double dy, double dz,
                           const char* material = "G4_AIR") {
  return new G4LogicalVolume(new G4Box(name, dx, dy, dz), Material(material), name);
}

}  // namespace

// A rotation pointer turns the frame, so the daughter itself turns the opposite way: Z(30) gives
// an object rotation of Z(-30), and after rotateZ(60), Z(-90).
TEST(Placement, RotationMatrixTurnsTheFrameAndIsKept) {
  auto* mother = BoxVolume("RotMother", 100, 100, 100);
  static G4RotationMatrix matrix;  // the placement keeps the pointer: it outlives the test
  matrix = CLHEP::HepRotationZ(30 * deg);
  G4RotationMatrix* rot = &matrix;
  auto* pv = new G4PVPlacement(rot, {1, 2, 3}, BoxVolume("RotDaughter", 1, 1, 1), "RotDaughter",
                               mother, false, 4);
  EXPECT_EQ(pv->GetRotation(), rot) << "the caller's matrix is kept, not copied";
  EXPECT_TRUE(pv->GetObjectRotationValue().isNear(CLHEP::HepRotationZ(-30 * deg), 1e-12));
  rot->rotateZ(60 * deg);  // changing the matrix afterwards changes the placement
  EXPECT_TRUE(pv->GetObjectRotationValue().isNear(CLHEP::HepRotationZ(-90 * deg), 1e-12));

  // A Transform3D gives the object's own rotation, so Z(30) stays Z(30).
  const G4Transform3D move(CLHEP::HepRotationZ(30 * deg), G4ThreeVector(5, 0, 0));
  auto* byTransform =
      new G4PVPlacement(move, BoxVolume("TDaughter", 1, 1, 1), "TDaughter", mother, false, 0);
  EXPECT_TRUE(byTransform->GetObjectRotationValue().isNear(CLHEP::HepRotationZ(30 * deg), 1e-12));
  EXPECT_EQ(byTransform->GetTranslation(), G4ThreeVector(5, 0, 0));
  EXPECT_EQ(mother->GetNoDaughters(), 2u);
  EXPECT_TRUE(mother->IsDaughter(byTransform));
  EXPECT_EQ(pv->GetMotherLogical(), mother);
}

// The mother is 8e6 mm3 of air less two blocks of 8000 mm3 each, which count as iron; the same
// logical volume placed twice counts twice.
TEST(LogicalVolume, MassAddsDaughtersAndReplicas) {
  const double air = Material("G4_AIR")->GetDensity(), iron = Material("G4_Fe")->GetDensity();
  auto* mother = BoxVolume("MassMother", 100, 100, 100);
  auto* block = BoxVolume("MassBlock", 10, 10, 10, "G4_Fe");
  new G4PVPlacement(nullptr, {}, block, "MassBlock", mother, false, 0);
  new G4PVPlacement(nullptr, {50, 0, 0}, block, "MassBlock", mother, false, 1);
  const double expected = (8e6 - 2 * 8000) * air + 2 * 8000 * iron;
  EXPECT_NEAR(mother->GetMass(), expected, 1e-9 * expected);

  // The silicon sensor filled by its 48 strips weighs what solid silicon would.
  auto* sensor = BoxVolume("Sensor", 30.72, 30.72, 0.1425, "G4_Si");
  auto* strip = BoxVolume("Strip", 0.64, 30.72, 0.1425, "G4_Si");
  // 48 strips of width 1.28 (half-width 0.64) fill the 61.44 mm sensor exactly, so its mass is
  // that of 61.44 * 61.44 * 0.285 mm3 of silicon, about 2.506 g.
  auto* replica = new G4PVReplica("Strips", strip, sensor, kXAxis, 48, 1.28);
  EXPECT_EQ(replica->GetMultiplicity(), 48);
  EXPECT_EQ(sensor->CharacteriseDaughters(), kReplica);
  const double solid = 61.44 * 61.44 * 0.285 * Material("G4_Si")->GetDensity();
  EXPECT_NEAR(sensor->GetMass(), solid, 1e-9 * solid);
  EXPECT_NEAR(solid / g, 2.5064, 1e-3);
  EXPECT_EQ(sensor->TotalVolumeEntities(), 48);
}

TEST(VolumesDeathTest, SetupErrorsAreFatal) {
  // The threadsafe style re-runs the test program in each child instead of only forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* lv = BoxVolume("Self", 1, 1, 1);
        new G4PVPlacement(nullptr, {}, lv, "Self", lv, false, 0);
      },
      "Cannot place a volume inside itself");
  // Ten slices 2 wide would fill the 20 mm mother exactly; the failure comes from the box already
  // placed in it.
  EXPECT_DEATH(
      {
        auto* mother = BoxVolume("Crowded", 10, 10, 10);
        new G4PVPlacement(nullptr, {}, BoxVolume("Other", 1, 1, 1), "Other", mother, false, 0);
        new G4PVReplica("Slices", BoxVolume("Slice", 1, 10, 10), mother, kXAxis, 10, 2);
      },
      "must be the only daughter");
  EXPECT_DEATH(
      new G4PVReplica("Rho", BoxVolume("R", 1, 1, 1), BoxVolume("RM", 5, 5, 5), kRho, 5, 1),
      "only the Cartesian axes");
  // A zero half-length and an inner radius above the outer one are both rejected when the solid is
  // built.
  EXPECT_DEATH(new G4Box("Flat", 1, 0, 1), "Dimensions too small for solid Flat");
  EXPECT_DEATH(new G4Tubs("Inverted", 5, 4, 1, 0, 1), "Invalid dimensions for solid Inverted");
}

TEST(Stores, LookupAndCleanDeleteEverything) {
  auto* lv = BoxVolume("StoredBox", 1, 1, 1);
  EXPECT_EQ(G4LogicalVolumeStore::GetInstance()->GetVolume("StoredBox"), lv);
  EXPECT_EQ(G4SolidStore::GetInstance()->GetSolid("StoredBox"), lv->GetSolid());
  {
    CoutCapture capture;
    // An unknown name returns nullptr and prints a warning naming it, which the capture collects.
    EXPECT_EQ(G4LogicalVolumeStore::GetInstance()->GetVolume("NoSuchVolume"), nullptr);
    EXPECT_NE(capture.Out().find("NoSuchVolume"), std::string::npos);
  }
  // Cleaning deletes every volume of every test in this program: do it in a child process.
  EXPECT_EXIT(
      {
        new G4PVPlacement(nullptr, {}, lv, "StoredBox", BoxVolume("StoreMother", 5, 5, 5), false,
                          0);
        G4PhysicalVolumeStore::Clean();
        G4LogicalVolumeStore::Clean();
        G4SolidStore::Clean();
        const bool empty = G4PhysicalVolumeStore::GetInstance()->empty() &&
                           G4LogicalVolumeStore::GetInstance()->empty() &&
                           G4SolidStore::GetInstance()->empty();
        std::exit(empty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Region, RootVolumesPropagateAndRegionsAreReplaced) {
  auto* envelope = BoxVolume("RegionEnvelope", 10, 10, 10);
  auto* inner = BoxVolume("RegionInner", 1, 1, 1);
  new G4PVPlacement(nullptr, {}, inner, "RegionInner", envelope, false, 0);
  auto* region = new G4Region("TestRegion");
  // The duplicate root is not added again, and the inner volume takes the region from its root
  // envelope.
  region->AddRootLogicalVolume(envelope);
  region->AddRootLogicalVolume(envelope);
  EXPECT_EQ(region->GetNumberOfRootVolumes(), 1u);
  EXPECT_TRUE(envelope->IsRootRegion());
  EXPECT_EQ(inner->GetRegion(), region);
  // Both volumes are air, so the material list has one entry.
  region->UpdateMaterialList();
  EXPECT_EQ(region->GetNumberOfMaterials(), 1u);

  // What the world construction does on a rebuild: drop the old region, make a new one.
  auto* store = G4RegionStore::GetInstance();
  EXPECT_EQ(store->GetRegion("TestRegion", false), region);
  // DeRegister only takes the region out of the store, so a new region may register under the same
  // name. Deleting the old one afterwards is expected to clear the envelope's root flag.
  store->DeRegister(region);
  EXPECT_EQ(store->GetRegion("TestRegion", false), nullptr);
  auto* renewed = new G4Region("TestRegion");
  EXPECT_EQ(store->GetRegion("TestRegion", false), renewed);
  delete region;
  EXPECT_FALSE(envelope->IsRootRegion());
}

TEST(FieldManagers, TheMostLocalOneIsInForce) {
  // Hall > module (its own region) > counter: the counter's own manager beats its region's,
  // the region's beats the detector's, and a volume with neither has the detector's.
  auto* hall = BoxVolume("FieldHall", 100, 100, 100);
  auto* module = BoxVolume("FieldModule", 10, 10, 10);
  auto* counter = BoxVolume("FieldCounter", 1, 1, 1);
  auto* hallPlacement = new G4PVPlacement(nullptr, {}, hall, "FieldHall", nullptr, false, 0);
  auto* modulePlacement = new G4PVPlacement(nullptr, {}, module, "FieldModule", hall, false, 0);
  auto* counterPlacement =
      new G4PVPlacement(nullptr, {}, counter, "FieldCounter", module, false, 0);
  // These are locals that die with the test, so the pointers to them are cleared at its end.
  G4FieldManager regional, own;
  G4Region region("FieldRegion");
  region.AddRootLogicalVolume(module);
  region.SetFieldManager(&regional);
  // false keeps the manager on the counter alone and does not push it down to any daughters.
  counter->SetFieldManager(&own, false);

  G4TransportationManager* manager = G4TransportationManager::GetTransportationManager();
  G4PropagatorInField* propagator = manager->GetPropagatorInField();
  ASSERT_NE(propagator, nullptr);
  ASSERT_NE(manager->GetFieldManager(), nullptr);
  // Neither a null volume nor the hall has its own manager or a region's, so both get the
  // detector-wide one. Each lookup also becomes the propagator's current manager.
  const struct {
    G4VPhysicalVolume* volume;
    G4FieldManager* expected;
  } cases[] = {{nullptr, manager->GetFieldManager()},
               {hallPlacement, manager->GetFieldManager()},
               {modulePlacement, &regional},
               {counterPlacement, &own}};
  for (const auto& c : cases) {
    EXPECT_EQ(propagator->FindAndSetFieldManager(c.volume), c.expected);
    EXPECT_EQ(propagator->GetCurrentFieldManager(), c.expected);
  }

  // A detector-wide manager set on the transportation manager reaches the propagator.
  G4FieldManager* original = manager->GetFieldManager();
  G4FieldManager replacement;
  manager->SetFieldManager(&replacement);
  EXPECT_EQ(propagator->FindAndSetFieldManager(hallPlacement), &replacement);
  // Restored so later tests see the original detector-wide manager.
  manager->SetFieldManager(original);
  counter->SetFieldManager(nullptr, false);
  region.RemoveRootLogicalVolume(module);
}

// Each test starts with one 20 mm box over x -30..-10; the capture is a member, so it already
// collects output during SetUp.
class Overlaps : public ::testing::Test {
 protected:
  void SetUp() override {
    CLHEP::HepRandom::setTheSeed(777);
    mother = BoxVolume("OvMother", 50, 50, 50);
    new G4PVPlacement(nullptr, {-20, 0, 0}, BoxVolume("OvFirst", 10, 10, 10), "OvFirst", mother,
                      false, 0);
  }
  G4LogicalVolume* mother = nullptr;
  CoutCapture capture;
};

TEST_F(Overlaps, CleanPlacementIsOk) {
  // This box over x 10..30 touches nothing. The last argument runs the check at placement, and
  // CheckOverlaps returns true when it finds an overlap.
  auto* pv = new G4PVPlacement(nullptr, {20, 0, 0}, BoxVolume("OvClean", 10, 10, 10), "OvClean",
                               mother, false, 0, true);
  EXPECT_NE(capture.Out().find("Checking overlaps for volume OvClean:0 (G4Box) ... OK!"),
            std::string::npos)
      << capture.Out();
  EXPECT_FALSE(pv->CheckOverlaps(1000, 0, false));
}

TEST_F(Overlaps, SisterOverlapIsReportedWithItsDepth) {
  // Overlaps the first box by 4 mm along x.
  auto* pv = new G4PVPlacement(nullptr, {-4, 0, 0}, BoxVolume("OvSister", 10, 10, 10), "OvSister",
                               mother, false, 3);
  capture.Clear();
  // The last argument limits the reports to one; the output carries the warning code and the depth
  // found.
  EXPECT_TRUE(pv->CheckOverlaps(2000, 0, true, 1));
  const std::string out = capture.Out();
  EXPECT_NE(out.find("GeomVol1002"), std::string::npos) << out;
  EXPECT_NE(out.find("Overlap with volume already placed !"), std::string::npos);
  EXPECT_NE(out.find("Overlap is detected for volume OvSister:3 (G4Box) with OvFirst:0 (G4Box)"),
            std::string::npos);
  EXPECT_NE(out.find("overlapping by at least: 4 mm"), std::string::npos) << out;
  EXPECT_FALSE(pv->CheckOverlaps(2000, 5 * mm, false)) << "within a 5 mm tolerance";
}

TEST_F(Overlaps, MotherProtrusionAndEnclosedSister) {
  // With a half-height of 10 at z = 45, the box reaches z = 55, 5 mm past the mother's face.
  auto* sticking = new G4PVPlacement(nullptr, {0, 0, 45}, BoxVolume("OvOut", 5, 5, 10), "OvOut",
                                     mother, false, 0);
  capture.Clear();
  EXPECT_TRUE(sticking->CheckOverlaps(1000, 0, false));
  EXPECT_NE(capture.Out().find("Overlap with mother volume !"), std::string::npos);
  EXPECT_NE(capture.Out().find("with its mother volume OvMother (G4Box)"), std::string::npos);
  EXPECT_NE(capture.Out().find("overlapping by 5 mm"), std::string::npos) << capture.Out();

  // Spanning x -40..0, this box fully contains the first one.
  auto* enclosing = new G4PVPlacement(nullptr, {-20, 0, 0}, BoxVolume("OvBig", 20, 20, 20), "OvBig",
                                      mother, false, 0);
  capture.Clear();
  EXPECT_TRUE(enclosing->CheckOverlaps(1000, 0, false));
  EXPECT_NE(capture.Out().find("apparently fully encapsulating volume OvFirst:0"),
            std::string::npos)
      << capture.Out();
}
