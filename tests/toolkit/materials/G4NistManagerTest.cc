// The NIST database against reference values: PDG 2022 "Atomic and nuclear properties of
// materials" for radiation and nuclear interaction lengths, NIST ESTAR for densities and I.

#include <gtest/gtest.h>

#include <set>

#include "G4NistManager.hh"
#include "G4SystemOfUnits.hh"

TEST(G4NistManager, BuildsEveryElementOnceWithPlausibleData) {
  auto* nist = G4NistManager::Instance();
  // Collects every symbol seen, so a repeated symbol makes the insert below report false.
  std::set<G4String> symbols;
  for (G4int Z = 1; Z <= 92; ++Z) {
    G4Element* element = nist->FindOrBuildElement(Z);
    ASSERT_NE(element, nullptr) << Z;
    EXPECT_EQ(element->GetZasInt(), Z);
    // Loose band for A in g/mole between 1.9 Z - 1 and 2.7 Z + 1: for uranium, 238.03 lies between
    // 173.8 and 249.4; for hydrogen, 1.008 lies between 0.9 and 3.7.
    EXPECT_GT(element->GetA() / (g / mole), 1.9 * Z - 1) << element->GetSymbol();
    EXPECT_LT(element->GetA() / (g / mole), 2.7 * Z + 1) << element->GetSymbol();
    EXPECT_EQ(nist->GetZ(element->GetSymbol()), Z);
    // Looking up by symbol must return the very object built by Z, not a second copy.
    EXPECT_EQ(nist->FindOrBuildElement(element->GetSymbol()), element);
    EXPECT_TRUE(symbols.insert(element->GetSymbol()).second);
    // Atomic weights grow with Z except at the four classic inversions.
    if (Z > 1 && Z != 19 && Z != 28 && Z != 53 && Z != 91) {
      EXPECT_GT(element->GetA(), nist->FindOrBuildElement(Z - 1)->GetA()) << Z;
    }
  }
  // Z = 93 lies past the range the manager builds, so it gives null, as does an unknown symbol.
  EXPECT_EQ(nist->FindOrBuildElement(93), nullptr);
  EXPECT_EQ(nist->FindOrBuildElement("Xx"), nullptr);
}

TEST(G4NistManager, ElementalMaterialsHaveNistDensityAndMeanExcitation) {
  struct Case {
    const char* name;
    double density;  // g/cm3
    double I;        // eV
  };
  for (const Case& c :
       {Case{"G4_Al", 2.699, 166.0}, Case{"G4_Si", 2.33, 173.0}, Case{"G4_Zr", 6.506, 393.0},
        Case{"G4_Fe", 7.874, 286.0}, Case{"G4_Pb", 11.35, 823.0}, Case{"G4_U", 18.95, 890.0},
        Case{"G4_H", 8.3748e-5, 19.2}}) {
    G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(c.name);
    ASSERT_NE(material, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(material->GetDensity() / (g / cm3), c.density) << c.name;
    EXPECT_DOUBLE_EQ(material->GetIonisation()->GetMeanExcitationEnergy() / eV, c.I);
  }
  // The NIST hydrogen material is built as a gas.
  EXPECT_EQ(G4NistManager::Instance()->FindOrBuildMaterial("G4_H")->GetState(), kStateGas);
}

TEST(G4NistManager, NamedCompoundsHaveNistCompositions) {
  auto* nist = G4NistManager::Instance();
  G4Material* air = nist->FindOrBuildMaterial("G4_AIR");
  ASSERT_NE(air, nullptr);
  // G4_AIR is built from four elements; the second entry of its mass-fraction vector is checked to
  // nine digits.
  EXPECT_EQ(air->GetNumberOfElements(), 4u);
  EXPECT_NEAR(air->GetFractionVector()[1], 0.755268, 1e-9);
  EXPECT_EQ(air->GetState(), kStateGas);
  G4Material* nai = nist->FindOrBuildMaterial("G4_SODIUM_IODIDE");
  ASSERT_NE(nai, nullptr);
  // The first element appears once per formula unit, and its mass fraction follows from the two
  // atomic weights: 22.98977 / 149.89424 = 0.15337.
  EXPECT_EQ(nai->GetAtomsVector()[0], 1);
  EXPECT_NEAR(nai->GetFractionVector()[0], 22.98977 / (22.98977 + 126.90447), 1e-12);
  // These names only need to resolve to a material; their properties are not checked here.
  for (const char* name : {"G4_Galactic", "G4_CESIUM_IODIDE", "G4_MYLAR", "G4_WATER",
                           "G4_POLYSTYRENE", "G4_PLASTIC_SC_VINYLTOLUENE", "G4_KAPTON",
                           "G4_CONCRETE", "G4_BGO", "G4_lAr", "G4_METHANE", "G4_STAINLESS-STEEL"}) {
    EXPECT_NE(nist->FindOrBuildMaterial(name), nullptr) << name;
  }
  // A second request returns the same pointer rather than building again.
  EXPECT_EQ(nist->FindOrBuildMaterial("G4_AIR"), air) << "built once, then found";
  EXPECT_EQ(nist->FindOrBuildMaterial("G4_UNOBTAINIUM"), nullptr);
  // G4_Galactic must have a density below 1e-24 g/cm3.
  EXPECT_LT(nist->FindOrBuildMaterial("G4_Galactic")->GetDensity(), 1e-24 * g / cm3);
}

TEST(G4NistManager, RadiationAndInteractionLengthsMatchPdg) {
  struct Case {
    const char* name;
    double radiationLength;    // cm, PDG
    double interactionLength;  // g/cm2, PDG; 0 where not checked
  };
  // Radiation lengths within 1% (PDG uses the same Tsai formula); interaction lengths are
  // Geant4's A^(1/3) estimate, within 12% of PDG's.
  for (const Case& c :
       {Case{"G4_Al", 8.897, 107.2}, Case{"G4_Si", 9.370, 108.4}, Case{"G4_Fe", 1.757, 132.1},
        Case{"G4_Cu", 1.436, 137.3}, Case{"G4_Pb", 0.5612, 199.6}, Case{"G4_WATER", 36.08, 83.3},
        Case{"G4_AIR", 30390., 0}, Case{"G4_SODIUM_IODIDE", 2.588, 0},
        Case{"G4_CESIUM_IODIDE", 1.860, 0}, Case{"G4_POLYSTYRENE", 41.31, 0}}) {
    G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(c.name);
    ASSERT_NE(material, nullptr);
    // The tolerance is 1% of the reference, so for lead 0.5612 cm must be met within 0.0056 cm.
    EXPECT_NEAR(material->GetRadlen() / cm, c.radiationLength, 0.01 * c.radiationLength) << c.name;
    if (c.interactionLength > 0) {
      // The nuclear interaction length is a length, and times the density it becomes g/cm2 as PDG
      // tabulates it: aluminium's 107.2 g/cm2 is about 39.7 cm at 2.699 g/cm3.
      const double lambda = material->GetNuclearInterLength() * material->GetDensity();
      EXPECT_NEAR(lambda / (g / cm2), c.interactionLength, 0.12 * c.interactionLength) << c.name;
    }
  }
}

TEST(G4NistManager, ConstructNewMaterialFromElementNames) {
  auto* nist = G4NistManager::Instance();
  // Built from atom counts, H2O at 1 g/cm3 must give the same radiation length as G4_WATER, so the
  // two must agree in composition and density.
  G4Material* water = nist->ConstructNewMaterial("TestNewWater", {"H", "O"},
                                                 std::vector<G4int>{2, 1}, 1.0 * g / cm3);
  ASSERT_NE(water, nullptr);
  EXPECT_NEAR(water->GetRadlen(), nist->FindOrBuildMaterial("G4_WATER")->GetRadlen(), 1e-9 * m);
  // The vector<G4double> overload takes mass fractions, and they come back unchanged.
  G4Material* mix = nist->ConstructNewMaterial("TestNewMix", {"C", "H"},
                                               std::vector<G4double>{0.9, 0.1}, 1.0 * g / cm3);
  EXPECT_NEAR(mix->GetFractionVector()[0], 0.9, 1e-12);
  // Giving an existing material a new density keeps its four elements.
  EXPECT_EQ(nist->BuildMaterialWithNewDensity("TestDenseAir", "G4_AIR", 2 * mg / cm3)
                ->GetNumberOfElements(),
            4u);
}
