// Range cuts turned into energies. Electrons and positrons: continuous-slowing-down ranges,
// checked against NIST ESTAR (water: CSDA range 0.1431 g/cm2 at 100 keV... quoted below);
// protons: 100 keV per mm; cuts below the lowest range give the low edge, 990 eV.

#include <gtest/gtest.h>

#include "G4Box.hh"
#include "G4Electron.hh"
#include "G4Gamma.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4Positron.hh"
#include "G4ProductionCuts.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Proton.hh"
#include "G4Region.hh"
#include "G4SystemOfUnits.hh"

namespace {

G4double Convert(const G4ParticleDefinition* particle, const char* material, G4double range) {
  return G4ProductionCutsTable::GetProductionCutsTable()->ConvertRangeToEnergy(
      particle, G4NistManager::Instance()->FindOrBuildMaterial(material), range);
}

TEST(ProductionCuts, ElectronRangesMatchNistEstarCsdaRanges) {
  // NIST ESTAR, liquid water: CSDA ranges 1.431e-2 g/cm2 at 0.1 MeV, 0.4367 g/cm2 at 1 MeV,
  // 4.975 g/cm2 at 10 MeV (density 1 g/cm3). Without the density effect the range at 10 MeV
  // comes out short by a few per cent.
  struct Case {
    G4double range, energy, tolerance;
  };
  for (const Case& c : {Case{0.1431 * mm, 0.1 * MeV, 0.05}, Case{4.367 * mm, 1. * MeV, 0.05},
                        Case{49.75 * mm, 10. * MeV, 0.10}}) {
    EXPECT_NEAR(Convert(G4Electron::Definition(), "G4_WATER", c.range), c.energy,
                c.tolerance * c.energy)
        << c.range;
  }
  // Positrons lose a little less energy than electrons below 1 MeV: a higher cut energy.
  EXPECT_GT(Convert(G4Positron::Definition(), "G4_WATER", 0.7 * mm),
            0.95 * Convert(G4Electron::Definition(), "G4_WATER", 0.7 * mm));
}

TEST(ProductionCuts, ProtonsGammasAndTheLowEdge) {
  EXPECT_DOUBLE_EQ(Convert(G4Proton::Definition(), "G4_WATER", 0.7 * mm), 70. * keV);
  EXPECT_DOUBLE_EQ(Convert(G4Electron::Definition(), "G4_Galactic", 0.7 * mm), 990. * eV);
  EXPECT_DOUBLE_EQ(Convert(G4Gamma::Definition(), "G4_Galactic", 0.7 * mm), 990. * eV);
  // Five absorption lengths of 0.7 mm: NIST XCOM gives about 95 keV in lead (just above the
  // K edge, where the edge-free law used is closest); Geant4's own table says 101.8 keV.
  EXPECT_NEAR(Convert(G4Gamma::Definition(), "G4_Pb", 0.7 * mm), 100. * keV, 20. * keV);
  EXPECT_EQ(G4ProductionCutsTable::GetProductionCutsTable()->ConvertRangeToEnergy(
                G4Gamma::Definition(), nullptr, 1. * mm),
            -1.);
}

TEST(ProductionCuts, EachVolumeCarriesTheCoupleOfItsRegionAndMaterial) {
  G4NistManager* nist = G4NistManager::Instance();
  G4Material* air = nist->FindOrBuildMaterial("G4_AIR");
  G4Material* zirconium = nist->FindOrBuildMaterial("G4_Zr");
  auto* box = new G4Box("CutsBox", 1 * m, 1 * m, 1 * m);
  auto* hall = new G4LogicalVolume(box, air, "CutsHall");
  auto* foil =
      new G4LogicalVolume(new G4Box("CutsFoil", 1 * cm, 1 * cm, 1 * mm), zirconium, "CutsFoil");
  new G4PVPlacement(nullptr, {}, foil, "CutsFoil", hall, false, 0);
  static G4ProductionCuts cuts;  // the region does not own them; the couple table keeps them
  G4Region region("CutsRegion");
  region.SetProductionCuts(&cuts);
  region.AddRootLogicalVolume(hall);

  G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  table->UpdateCoupleTable(nullptr);
  ASSERT_NE(hall->GetMaterialCutsCouple(), nullptr);
  ASSERT_NE(foil->GetMaterialCutsCouple(), nullptr);
  EXPECT_EQ(hall->GetMaterialCutsCouple()->GetMaterial(), air);
  EXPECT_EQ(foil->GetMaterialCutsCouple()->GetMaterial(), zirconium);
  EXPECT_EQ(foil->GetMaterialCutsCouple()->GetProductionCuts(), region.GetProductionCuts());

  // Out of every region, the volumes keep no couple from the last table.
  region.RemoveRootLogicalVolume(hall);
  table->UpdateCoupleTable(nullptr);
  EXPECT_EQ(hall->GetMaterialCutsCouple(), nullptr);
  EXPECT_EQ(foil->GetMaterialCutsCouple(), nullptr);
}

}  // namespace
