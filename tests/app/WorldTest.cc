// The world: the full layout, the region, the counters the layout overwrites, the sensitive
// detectors it attaches, the standalone mode and the geometry commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CoutToCerr.hh"
#include "DetectorFixture.hh"
#include "G4Box.hh"
#include "G4Material.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4SDManager.hh"
#include "G4Tubs.hh"
#include "G4VisAttributes.hh"
#include "Randomize.hh"
#include "ScintConstructor.hh"
#include "SensitiveDetectorFactory.hh"

namespace {

using WorldTest = DetectorFixture;

// Looks the detector up in Geant4's sensitive-detector manager with the not-found warning turned
// off, so a name that was never registered comes back as null and the tests can compare against
// that.
G4VSensitiveDetector* Registered(const char* name) {
  return G4SDManager::GetSDMpointer()->FindSensitiveDetector(name, false);
}

// Builds the full world and checks it top-down: the world box, its air and hidden drawing, then
// every daughter of the world in placement order with its z and copy number, and last the text
// printed while building.
TEST_F(WorldTest, FullDetectorHasTheLayoutsDaughtersInOrder) {
  std::string output;
  G4VPhysicalVolume* world = Build(&output);
  EXPECT_EQ(world->GetName(), "/tarvo");
  EXPECT_EQ(world->GetCopyNo(), 0);
  EXPECT_EQ(world->GetMotherLogical(), nullptr);
  EXPECT_EQ(world->GetTranslation(), G4ThreeVector());

  // The dynamic_cast yields null for any other solid type, so the ASSERT stops the test before the
  // half-lengths are read.
  const auto* box = dynamic_cast<const G4Box*>(world->GetLogicalVolume()->GetSolid());
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->GetXHalfLength(), 500.);
  EXPECT_DOUBLE_EQ(box->GetYHalfLength(), 500.);
  EXPECT_DOUBLE_EQ(box->GetZHalfLength(), 1500.);
  EXPECT_EQ(world->GetLogicalVolume()->GetMaterial()->GetName(), "G4_AIR");
  EXPECT_FALSE(world->GetLogicalVolume()->GetVisAttributes()->IsVisible());

  struct Expected {
    const char* name;
    double z;
    int copy;
  };
  // Entry i is compared with GetDaughter(i), so this list must follow the placement order exactly.
  // The indices used just below depend on it: 1 and 3 are SS1 and SS3, and 18 and 19 are flange1_u
  // and flange1_d. SS1 to SS3 carry copies 1 to 3 and B1 to V3 carry copies 1 to 7.
  const std::vector<Expected> expected = {{"/tarvo/CsI", 201.5124, 0},
                                          {"SS1", -22.095, 1},
                                          {"SS2", -10.315, 2},
                                          {"SS3", 12.0825, 3},
                                          {"/tarvo/BeamLine", -585.7154, 0},
                                          {"/tarvo/BeamWC", -98.362, 0},
                                          {"/tarvo/WC3", 55.8804, 0},
                                          {"/tarvo/WC3Frame", 45.8804, 0},
                                          {"/tarvo/B1", -39.032, 1},
                                          {"/tarvo/B2", -30.02, 2},
                                          {"/tarvo/Target", 0., 3},
                                          {"/tarvo/T1", 19.92, 4},
                                          {"/tarvo/T2", 72.1804, 5},
                                          {"/tarvo/V2", 38.7054, 6},
                                          {"/tarvo/V3", 41.1804, 7},
                                          {"NaI", 319.4804, 0},
                                          {"shell", 319.4804, 0},
                                          {"front", 78.7304, 0},
                                          {"flange1_u", 80.9994, 0},
                                          {"flange1_d", 557.4614, 0},
                                          {"flange2_u", 62.4994, 0},
                                          {"flange2_d", 575.9614, 0},
                                          {"Zr", 23.44, 0}};
  const G4LogicalVolume* top = world->GetLogicalVolume();
  ASSERT_EQ(top->GetNoDaughters(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const G4VPhysicalVolume* daughter = top->GetDaughter(i);
    EXPECT_EQ(daughter->GetName(), expected[i].name) << "daughter " << i;
    EXPECT_DOUBLE_EQ(daughter->GetTranslation().z(), expected[i].z) << expected[i].name;
    EXPECT_EQ(daughter->GetCopyNo(), expected[i].copy) << expected[i].name;
  }
  // One silicon module at three stations, one flange volume at both ends.
  EXPECT_EQ(top->GetDaughter(1)->GetLogicalVolume(), top->GetDaughter(3)->GetLogicalVolume());
  EXPECT_EQ(top->GetDaughter(18)->GetLogicalVolume(), top->GetDaughter(19)->GetLogicalVolume());

  // output holds what Build captured. Each find needs the exact spacing and newlines, so a changed
  // banner or a reformatted position list fails here.
  EXPECT_NE(output.find("\nThe materials defined are: \n\n"), std::string::npos);
  EXPECT_NE(output.find("##############################################\n"
                        "#     CONSTRUCT THE TARVO WORLD GEOMETRY     #\n"
                        "##############################################\n"
                        " B1 -39.032 B2 -30.02 S1 -22.095 S2 -10.315 Tg 0 S3 12.0825 T1 19.92"
                        " WC3 55.8804 T2 72.1804 Bina 319.48\n"),
            std::string::npos);
  EXPECT_NE(output.find("\nT1 Z 19.92 Zr Z 23.44\n"), std::string::npos);
}

// The first 15 daughters, CsI through V3, must be root volumes of the region, and the housing and
// foil after them must not. The count is 13 rather than 15 because SS1, SS2 and SS3 share one
// logical volume, which is counted once.
TEST_F(WorldTest, RegionHoldsThePiecesAndCountersOnly) {
  G4VPhysicalVolume* world = Build();
  G4Region* region = G4RegionStore::GetInstance()->GetRegion("Region", false);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->GetNumberOfRootVolumes(), 13u);
  const G4LogicalVolume* top = world->GetLogicalVolume();
  for (std::size_t i = 0; i < top->GetNoDaughters(); ++i) {
    const G4LogicalVolume* volume = top->GetDaughter(i)->GetLogicalVolume();
    EXPECT_EQ(volume->IsRootRegion(), i < 15) << top->GetDaughter(i)->GetName();
  }
  // A rebuild replaces the region (deleting the old one) by a new one of the same name.
  Build();
  // After the second Build, exactly one region in the store may carry the name, and it must hold
  // the same 13 root volumes.
  const G4RegionStore& regions = *G4RegionStore::GetInstance();
  EXPECT_EQ(std::count_if(regions.begin(), regions.end(),
                          [](const G4Region* r) { return r->GetName() == "Region"; }),
            1);
  G4Region* renewed = G4RegionStore::GetInstance()->GetRegion("Region", false);
  EXPECT_EQ(renewed->GetNumberOfRootVolumes(), 13u);
}

// Every placement of the tree against its mother and its sisters, as /geometry/test/run does.
int CountOverlaps(const G4LogicalVolume* mother, std::set<const G4LogicalVolume*>& checked) {
  // insert reports false for a logical volume already walked. Shared volumes, such as the silicon
  // module placed three times, are therefore descended once, while each of their placements is
  // still checked as a daughter of its mother.
  if (!checked.insert(mother).second) {
    return 0;
  }
  int overlaps = 0;
  for (std::size_t i = 0; i < mother->GetNoDaughters(); ++i) {
    G4VPhysicalVolume* daughter = mother->GetDaughter(i);
    // Only single placements are sampled, so replicas and parameterised volumes are skipped. Each
    // check uses 2000 surface points with zero tolerance and no printout, and returns true when a
    // point falls inside a mother or sister.
    if (daughter->GetMultiplicity() == 1 && daughter->CheckOverlaps(2000, 0., false)) {
      ADD_FAILURE() << daughter->GetName() << " overlaps";
      ++overlaps;
    }
    overlaps += CountOverlaps(daughter->GetLogicalVolume(), checked);
  }
  return overlaps;
}

TEST_F(WorldTest, FullDetectorHasNoOverlaps) {
  std::set<const G4LogicalVolume*> checked;
  CoutCapture quiet;
  EXPECT_EQ(CountOverlaps(Build()->GetLogicalVolume(), checked), 0);
}

TEST_F(WorldTest, CrystalHousingTouchesWhereTheLayoutSays) {
  const G4LogicalVolume* top = Build()->GetLogicalVolume();
  const auto span = [&](const char* name) {
    const G4VPhysicalVolume* placement = Daughter(top, name);
    const auto* tubs = static_cast<const G4Tubs*>(placement->GetLogicalVolume()->GetSolid());
    const double z = placement->GetTranslation().z();
    return std::make_pair(z - tubs->GetZHalfLength(), z + tubs->GetZHalfLength());
  };
  EXPECT_NEAR(span("front").first, 78.4804, 1e-9);
  EXPECT_NEAR(span("front").second, span("NaI").first, 1e-9);
  EXPECT_NEAR(span("NaI").second, 559.9804, 1e-9);
  EXPECT_NEAR(span("flange2_u").second, span("front").first, 1e-9);
  EXPECT_NEAR(span("flange2_d").first, span("NaI").second, 1e-9);
  EXPECT_NEAR(span("flange1_u").first, 46.5184, 1e-9);
  EXPECT_NEAR(span("flange1_u").second, 115.4804, 1e-9);
  EXPECT_NEAR(span("flange1_d").first, 522.9804, 1e-9);
  EXPECT_NEAR(span("flange1_d").second, 591.9424, 1e-9);
}

// T2 is set to a box and B1 to width 12 before the build, yet the built T2 is still a tube of
// radius 171.45 and B1 is still 50 wide. The layout's own values replace these settings at
// construction.
TEST_F(WorldTest, LayoutOverwritesCounterSettingsAndShares45DegreeRotation) {
  auto& t2 = World().Get<ScintConstructor>("T2");
  auto& b1 = World().Get<ScintConstructor>("B1");
  t2.SetShape(ScintConstructor::kBox);
  b1.SetWidth(12.);
  const G4LogicalVolume* top = Build()->GetLogicalVolume();

  const auto* t2Solid =
      dynamic_cast<const G4Tubs*>(Daughter(top, "/tarvo/T2")->GetLogicalVolume()->GetSolid());
  ASSERT_NE(t2Solid, nullptr);
  EXPECT_DOUBLE_EQ(t2Solid->GetInnerRadius(), 0.);
  EXPECT_DOUBLE_EQ(t2Solid->GetOuterRadius(), 171.45);
  EXPECT_DOUBLE_EQ(t2Solid->GetZHalfLength(), 3.3);
  const auto* b1Solid =
      dynamic_cast<const G4Box*>(Daughter(top, "/tarvo/B1")->GetLogicalVolume()->GetSolid());
  ASSERT_NE(b1Solid, nullptr);
  EXPECT_DOUBLE_EQ(b1Solid->GetXHalfLength(), 50.);
  EXPECT_DOUBLE_EQ(b1Solid->GetZHalfLength(), 3.302);

  const G4VPhysicalVolume* target = Daughter(top, "/tarvo/Target");
  const G4VPhysicalVolume* t1 = Daughter(top, "/tarvo/T1");
  ASSERT_NE(target->GetRotation(), nullptr);
  // This compares pointers, so Target and T1 must share one rotation object, not two equal ones. A
  // phiX of pi/4 is the 45-degree turn, and B1 stays unrotated.
  EXPECT_EQ(target->GetRotation(), t1->GetRotation());
  EXPECT_NEAR(target->GetRotation()->phiX(), CLHEP::pi / 4., 1e-12);
  EXPECT_EQ(Daughter(top, "/tarvo/B1")->GetRotation(), nullptr);

  // Counters placed by the world are drawn, as wireframes, whatever their own flag.
  const G4VisAttributes* drawn = Daughter(top, "/tarvo/V3")->GetLogicalVolume()->GetVisAttributes();
  EXPECT_TRUE(drawn->IsVisible());
  EXPECT_TRUE(drawn->IsForceDrawingStyle());
  EXPECT_EQ(drawn->GetForcedDrawingStyle(), G4VisAttributes::wireframe);
}

// Each named detector is registered once. The same objects are attached again after a rebuild, and
// the shell carries none.
TEST_F(WorldTest, SensitiveDetectorsAreSharedAndAttached) {
  const G4LogicalVolume* top = Build()->GetLogicalVolume();
  G4VSensitiveDetector* crystal = Registered("crystalSD");
  G4VSensitiveDetector* foilDetector = Registered("zirconiumSD");
  ASSERT_NE(crystal, nullptr);
  ASSERT_NE(foilDetector, nullptr);
  EXPECT_EQ(Daughter(top, "NaI")->GetLogicalVolume()->GetSensitiveDetector(), crystal);
  EXPECT_EQ(Daughter(top, "front")->GetLogicalVolume()->GetSensitiveDetector(), crystal);
  EXPECT_EQ(Daughter(top, "shell")->GetLogicalVolume()->GetSensitiveDetector(), nullptr);
  EXPECT_EQ(Daughter(top, "Zr")->GetLogicalVolume()->GetSensitiveDetector(), foilDetector);
  EXPECT_EQ(World().GetSensitiveDetector(), foilDetector);
  EXPECT_EQ(Daughter(top, "/tarvo/T1")->GetLogicalVolume()->GetSensitiveDetector(),
            Registered("scintSD"));

  // The same objects again after a rebuild, and the chambers and silicon share one detector.
  const G4LogicalVolume* rebuilt = Build()->GetLogicalVolume();
  EXPECT_EQ(Daughter(rebuilt, "NaI")->GetLogicalVolume()->GetSensitiveDetector(), crystal);
  EXPECT_EQ(Daughter(rebuilt, "Zr")->GetLogicalVolume()->GetSensitiveDetector(), foilDetector);
  G4VSensitiveDetector* chambers = Registered("wireChamberSD");
  ASSERT_NE(chambers, nullptr);
  for (const char* module : {"BeamWC", "WC3", "SiStrip"}) {
    EXPECT_EQ(World().Get<GeoConstructor>(module).GetSensitiveDetector(), chambers) << module;
  }
}

// The sensitive command takes a detector name and a second word. An unknown detector name is
// accepted silently and leaves the module with no detector. A missing second word is refused.
TEST_F(WorldTest, SensitiveCommandChoosesTheDetector) {
  EXPECT_EQ(Apply("/tarvo/T1/sensitive crystalSD segment"), 0);
  const G4LogicalVolume* top = Build()->GetLogicalVolume();
  EXPECT_EQ(Daughter(top, "/tarvo/T1")->GetLogicalVolume()->GetSensitiveDetector(),
            Registered("crystalSD"));

  EXPECT_EQ(Apply("/tarvo/T2/sensitive scintSD anything"), 0);
  EXPECT_EQ(World().Get<GeoConstructor>("T2").GetSensitiveDetector(), Registered("scintSD"));

  std::string output;
  EXPECT_EQ(Apply("/tarvo/T2/sensitive otherSD readout", &output), 0);
  EXPECT_EQ(output, "");
  EXPECT_EQ(World().Get<GeoConstructor>("T2").GetSensitiveDetector(), nullptr);
  EXPECT_NE(Apply("/tarvo/T2/sensitive scintSD"), 0);

  // The foil keeps the zirconium detector whatever the world's own command chose.
  EXPECT_EQ(Apply("/tarvo/sensitive crystalSD segment"), 0);
  const G4LogicalVolume* rebuilt = Build()->GetLogicalVolume();
  EXPECT_EQ(Daughter(rebuilt, "Zr")->GetLogicalVolume()->GetSensitiveDetector(),
            Registered("zirconiumSD"));
  EXPECT_EQ(World().GetSensitiveDetector(), Registered("zirconiumSD"));
}

// Apply replaces output on each call, so the second check sees only the second command's lines. B1
// is absent from the list because the first command already made it visible. The children print in
// byte order, which puts SW before SiStrip. The world itself stays hidden.
TEST_F(WorldTest, VisibilityCommands) {
  std::string output;
  EXPECT_EQ(Apply("/tarvo/B1/visible true", &output), 0);
  EXPECT_EQ(output, "Set Visibility for /tarvo/B1 from 0 to 1\n");
  EXPECT_EQ(Apply("/tarvo/visibleDaughters true", &output), 0);
  std::string expected = "Set daughter visibility for /tarvo to 1\n";
  for (const char* child : {"B2", "BeamLine", "BeamWC", "CsI", "SW", "SiStrip", "T1", "T2",
                            "Target", "V2", "V3", "WC3", "WC3Frame"}) {
    expected += std::string("Set Visibility for /tarvo/") + child + " from 0 to 1\n";
  }
  EXPECT_EQ(output, expected);
  EXPECT_FALSE(World().IsVisible());
}

// Sizes are full lengths, so 4 m gives a z half-length of 2000 mm and 120 cm gives an x
// half-length of 600. The height was not set, so y keeps 500. An unknown unit is refused.
TEST_F(WorldTest, WorldSizeCommandsApplyAtTheNextConstruction) {
  EXPECT_EQ(Apply("/tarvo/length 4 m"), 0);
  EXPECT_EQ(Apply("/tarvo/width 120 cm"), 0);
  const auto* box = static_cast<const G4Box*>(Build()->GetLogicalVolume()->GetSolid());
  EXPECT_DOUBLE_EQ(box->GetZHalfLength(), 2000.);
  EXPECT_DOUBLE_EQ(box->GetXHalfLength(), 600.);
  EXPECT_DOUBLE_EQ(box->GetYHalfLength(), 500.);
  EXPECT_NE(Apply("/tarvo/length 4 furlongs"), 0);
}

// Refused commands leave the world width at its 1000 mm. The height test finds the bound: 100 m is
// accepted and stored as 100000 mm, while 101 m is refused. A length with no unit is also refused.
TEST_F(WorldTest, SizeCommandsRefuseWhatCannotBeBuilt) {
  for (const char* refused :
       {"/tarvo/width -5 cm", "/tarvo/width 0 m", "/tarvo/height 101 m", "/tarvo/length 5",
        "/tarvo/CsI/innerRadius 0.4 mm", "/tarvo/CsI/crystalLength 0 cm",
        "/tarvo/CsI/ringLength 0.05 mm", "/tarvo/CsI/crystalsPerRing 361", "/tarvo/CsI/rings 101",
        "/tarvo/CsI/rings 2147483647"}) {
    EXPECT_NE(Apply(refused), 0) << refused;
  }
  EXPECT_DOUBLE_EQ(World().GetWidth(), 1000.);
  EXPECT_EQ(Apply("/tarvo/height 100 m"), 0);
  EXPECT_DOUBLE_EQ(World().GetHeight(), 100000.);
}

// The assembly check draws its surface points from the engine and puts the engine back as it
// was, so that the events of a run do not depend on how often the geometry was built.
TEST_F(WorldTest, ConstructionLeavesTheRandomEngineAsItWas) {
  // put() returns the engine's full state as numbers, so equal vectors mean Build left no random
  // draw behind.
  const std::vector<unsigned long> before = G4Random::getTheEngine()->put();
  Build();
  EXPECT_EQ(G4Random::getTheEngine()->put(), before);
}

// commands are applied in order before construction, and message is the regular expression that
// EXPECT_DEATH matches against the dying process's standard error.
struct FaultyAssembly {
  const char* name;
  std::vector<const char*> commands;
  const char* message;
};

// gtest prints a parameter through PrintTo in failure messages, so a failing case shows its name
// instead of raw bytes.
void PrintTo(const FaultyAssembly& c, std::ostream* os) {
  *os << c.name;
}

class FaultyAssemblyDeathTest : public DetectorFixture,
                                public ::testing::WithParamInterface<FaultyAssembly> {};

// Sizes each command accepts but that do not fit together stop the construction, naming the
// volumes and the commands to change.
TEST_P(FaultyAssemblyDeathTest, ConstructionStopsNamingVolumesAndCommands) {
  // Every command must be accepted on its own. The construction alone has to reject the
  // combination.
  for (const char* command : GetParam().commands) ASSERT_EQ(Apply(command), 0) << command;
  // The death matcher reads only standard error, which is why the construction runs inside the
  // block that holds the CoutToCerr redirect.
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        fDetector->Construct();
      },
      GetParam().message);
}

// Shared fragments for cases where only the advice part of the message is checked; being regexes,
// their dots match any character.
const char* const kWorldCommands = "Change /tarvo/width, height or length";
const char* const kCsICommands = "/tarvo/CsI/innerRadius, crystalLength, ringLength";

// The last argument names each instance after its name field, so names must stay unique and be
// valid test-name identifiers.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FaultyAssemblyDeathTest,
    ::testing::Values(
        FaultyAssembly{"BeamLineOutOfAShortWorld",
                       {"/tarvo/length 2 m"},
                       "World002.*The volume /tarvo/BeamLine reaches outside the world of 1000 x "
                       "1000 x 2000 mm. Change /tarvo/width, height or length and"},
        FaultyAssembly{"PrimaryStartOutsideTheWorld", {"/tarvo/length 1 m"}, kWorldCommands},
        FaultyAssembly{"CsIInsideTheCrystal",
                       {"/tarvo/CsI/innerRadius 20 cm"},
                       "The volumes /tarvo/CsI and NaI overlap. Change /tarvo/CsI/innerRadius"},
        FaultyAssembly{"CsIOnTheFlange",
                       {"/tarvo/CsI/innerRadius 26.9 cm"},
                       "The volumes /tarvo/CsI and flange1_u overlap"},
        FaultyAssembly{"CsIOutOfTheWorld",
                       {"/tarvo/CsI/crystalLength 25 cm"},
                       "The volume /tarvo/CsI reaches outside the world.*height or length; or "
                       "/tarvo/CsI/innerRadius, crystalLength"},
        FaultyAssembly{"StandAloneModuleLongerThanTheWorld",
                       {"/tarvo/UseStandAloneModule true", "/tarvo/StandAloneModuleName BeamLine",
                        "/tarvo/length 50 cm"},
                       kWorldCommands},
        FaultyAssembly{"StandAloneCsIWiderThanTheWorld",
                       {"/tarvo/UseStandAloneModule true", "/tarvo/StandAloneModuleName CsI",
                        "/tarvo/width 90 cm"},
                       kCsICommands}),
    [](const auto& info) { return std::string(info.param.name); });

// envelopeSolid is the solid name the module's top logical volume must carry when it is built
// alone.
struct StandAloneCase {
  const char* module;
  const char* envelopeSolid;
};

// Names the case in test listings (CTest shows the parameter in each test's name).
void PrintTo(const StandAloneCase& c, std::ostream* os) {
  *os << c.module;
}

class StandAloneTest : public DetectorFixture,
                       public ::testing::WithParamInterface<StandAloneCase> {};

// In stand-alone mode the world holds exactly one daughter, the named module, at the origin. The
// region still exists but has no root volume, and the construction banner is still printed.
TEST_P(StandAloneTest, BuildsTheModuleAloneAtTheCentre) {
  EXPECT_EQ(Apply("/tarvo/UseStandAloneModule true"), 0);
  EXPECT_EQ(Apply(std::string("/tarvo/StandAloneModuleName ") + GetParam().module), 0);
  std::string output;
  const G4LogicalVolume* top = Build(&output)->GetLogicalVolume();
  ASSERT_EQ(top->GetNoDaughters(), 1u);
  const G4VPhysicalVolume* module = top->GetDaughter(0);
  EXPECT_EQ(module->GetName(), std::string("/tarvo/") + GetParam().module);
  EXPECT_EQ(module->GetTranslation(), G4ThreeVector());
  EXPECT_EQ(module->GetLogicalVolume()->GetSolid()->GetName(), GetParam().envelopeSolid);
  EXPECT_EQ(G4RegionStore::GetInstance()->GetRegion("Region", false)->GetNumberOfRootVolumes(), 0u);
  EXPECT_NE(output.find("CONSTRUCT THE TARVO WORLD GEOMETRY"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modules, StandAloneTest,
                         ::testing::Values(StandAloneCase{"BeamWC", "beamWC_envelope"},
                                           StandAloneCase{"WC3", "wc3_envelope"},
                                           StandAloneCase{"WC3Frame", "wc3_frame"},
                                           StandAloneCase{"SiStrip", "sistrip_envelope"},
                                           StandAloneCase{"BeamLine", "beamline_envelope"},
                                           StandAloneCase{"CsI", "csi_envelope"},
                                           StandAloneCase{"SW", "/tarvo/SW"}),
                         [](const auto& info) { return std::string(info.param.module); });

// SW is not part of the full layout, so alone it keeps its own sizes of 100 x 100 x 6.6 mm. T2 is
// built alone after a full build, and it still has the layout's radius of 171.45, so the values
// the layout wrote persist.
TEST_F(WorldTest, StandAloneCounterKeepsItsInitOrItsLayoutValues) {
  Apply("/tarvo/UseStandAloneModule true");
  Apply("/tarvo/StandAloneModuleName SW");
  const auto* sw = dynamic_cast<const G4Box*>(
      Build()->GetLogicalVolume()->GetDaughter(0)->GetLogicalVolume()->GetSolid());
  ASSERT_NE(sw, nullptr);
  EXPECT_DOUBLE_EQ(sw->GetXHalfLength(), 50.);
  EXPECT_DOUBLE_EQ(sw->GetYHalfLength(), 50.);
  EXPECT_DOUBLE_EQ(sw->GetZHalfLength(), 3.3);

  Apply("/tarvo/UseStandAloneModule false");
  Build();
  Apply("/tarvo/UseStandAloneModule true");
  Apply("/tarvo/StandAloneModuleName T2");
  const auto* t2 = dynamic_cast<const G4Tubs*>(
      Build()->GetLogicalVolume()->GetDaughter(0)->GetLogicalVolume()->GetSolid());
  ASSERT_NE(t2, nullptr);
  EXPECT_DOUBLE_EQ(t2->GetOuterRadius(), 171.45);
}

TEST_F(WorldTest, UnknownStandAloneModuleIsRefusedByTheCommand) {
  CoutCapture capture;
  // The name check is case-sensitive: "beamwc" does not match BeamWC. The error lists every known
  // module, and the stored name keeps its default.
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/tarvo/StandAloneModuleName beamwc"), 0);
  EXPECT_NE(capture.Err().find("no module named \"beamwc\"; the modules are B1 B2 BeamLine BeamWC "
                               "CsI SW SiStrip T1 T2 Target V2 V3 WC3 WC3Frame"),
            std::string::npos)
      << capture.Err();
  EXPECT_EQ(World().GetStandAloneModuleName(), "NoNameSpecified");
}

TEST_F(WorldTest, UnknownStandAloneModuleStopsTheProgram) {
  Apply("/tarvo/UseStandAloneModule true");
  // The setter skips the command's check, so the unknown name only shows up when Construct stops
  // the program.
  World().SetStandAloneModuleName("beamwc");
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        fDetector->Construct();
      },
      "WARNING Name of standalone module not known: beamwc\n");
}

// Without a name, construction reports the default NoNameSpecified as the unknown module.
TEST_F(WorldTest, StandAloneModeWithoutNameStopsTheProgram) {
  Apply("/tarvo/UseStandAloneModule true");
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        fDetector->Construct();
      },
      "WARNING Name of standalone module not known: NoNameSpecified\n");
}

}  // namespace
