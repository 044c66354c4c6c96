// The detector construction: the material check and printout of every construction, and the
// rebuild of the geometry from the constructors' current settings.

#include <gtest/gtest.h>

#include <string>

#include "CoutToCerr.hh"
#include "DetectorFixture.hh"
#include "G4Box.hh"
#include "G4Material.hh"
#include "G4PhysicalVolumeStore.hh"
#include "G4RunManager.hh"
#include "G4SDManager.hh"

namespace {

using DetectorConstructionTest = DetectorFixture;
using DetectorConstructionDeathTest = DetectorFixture;

// Overlapping matches are counted, because each search restarts one character past the last match.
// For example, "aa" in "aaa" is found at 0 and then at 1, giving 2.
std::size_t Occurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(DetectorConstructionTest, EveryConstructionPrintsTheMaterialTableOnce) {
  for (int construction = 0; construction < 2; ++construction) {
    std::string output;
    Build(&output);
    // rfind with position 0 can only match at the start, so this checks that the printout begins
    // with the table header.
    EXPECT_EQ(output.rfind("\nThe materials defined are: \n\n", 0), 0u) << construction;
    EXPECT_EQ(Occurrences(output, "The materials defined are: "), 1u) << construction;
    // The whole table, also the materials that are only looked up by the constructors.
    const std::size_t banner = output.find("CONSTRUCT THE TARVO WORLD GEOMETRY");
    // Each material's name must appear before the geometry banner, that is, inside the material
    // table.
    for (const char* name : {"WCGas", "Ceramic", "Vac", "G4_Zr"}) {
      EXPECT_LT(output.find(name), banner) << name;
    }
  }
}

TEST_F(DetectorConstructionDeathTest, MissingMaterialStopsTheProgram) {
  // Death tests match stderr, and the message is printed on G4cout, so it is redirected. Renaming
  // WCGas makes the lookup by that name fail, and the construction must then stop the program with
  // this text.
  EXPECT_DEATH(
      {
        CoutToCerr redirect;
        G4Material::GetMaterial("WCGas", false)->SetName("WCGas renamed");
        fDetector->Construct();
      },
      "WC Gas not defined");
}

TEST_F(DetectorConstructionTest, UpdateGeometryRebuildsFromTheCurrentSettings) {
  G4RunManager runManager;
  Build();
  // "4 m" is 4000 mm, so the world box checked below has a z half length of 2000.
  EXPECT_EQ(Apply("/tarvo/length 4 m"), 0);
  EXPECT_EQ(Apply("/tarvo/T1/sensitive crystalSD segment"), 0);
  {
    CoutCapture quiet;
    fDetector->UpdateGeometry();
  }

  // The stores hold the new geometry only.
  const G4PhysicalVolumeStore& store = *G4PhysicalVolumeStore::GetInstance();
  G4VPhysicalVolume* world = nullptr;
  // The whole store is scanned, so a world left over from the first Build shows up as a second
  // "/tarvo".
  for (G4VPhysicalVolume* volume : store) {
    if (volume->GetName() == "/tarvo") {
      EXPECT_EQ(world, nullptr) << "a second world volume";
      world = volume;
    }
  }
  ASSERT_NE(world, nullptr);
  const auto& box = dynamic_cast<const G4Box&>(*world->GetLogicalVolume()->GetSolid());
  EXPECT_DOUBLE_EQ(box.GetZHalfLength(), 2000.);
  EXPECT_DOUBLE_EQ(box.GetXHalfLength(), 500.);
  EXPECT_EQ(world->GetLogicalVolume()->GetNoDaughters(), 23u);
  // After the rebuild, T1 must use the detector that the command named, as registered with the SD
  // manager.
  EXPECT_EQ(
      Daughter(world->GetLogicalVolume(), "/tarvo/T1")->GetLogicalVolume()->GetSensitiveDetector(),
      G4SDManager::GetSDMpointer()->FindSensitiveDetector("crystalSD", false));
}

}  // namespace
