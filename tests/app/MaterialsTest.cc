// The material singleton: every name the geometry looks up is in the toolkit's material table,
// with the densities and the Birks constant it documents.

#include <gtest/gtest.h>

#include "G4Material.hh"
#include "G4SystemOfUnits.hh"
#include "Materials.hh"

namespace {

TEST(MaterialsTest, EveryNameTheGeometryUsesIsInTheTable) {
  Materials* materials = Materials::GetInstance();
  EXPECT_EQ(Materials::GetInstance(), materials);
  for (const char* name : {"G4_Galactic", "G4_AIR", "Scintillator", "G4_SODIUM_IODIDE",
                           "G4_CESIUM_IODIDE", "G10", "Rohacell", "G4_Al", "Iron", "G4_MYLAR",
                           "Isobutane", "CF4", "WCGas", "G4_Si", "Ceramic", "Vac", "G4_Zr"}) {
    G4Material* material = materials->GetMaterial(name);
    ASSERT_NE(material, nullptr) << name;
    EXPECT_EQ(G4Material::GetMaterial(name, false), material) << name;
  }
  EXPECT_EQ(materials->GetMaterial("Unobtainium"), nullptr);
}

TEST(MaterialsTest, DensitiesAndBirksConstant) {
  struct Case {
    const char* name;
    double density;  // g/cm3
    double tolerance;
  };
  // Ideal gases at 20 degC, 1 atm: p M / (R T) with R T = 24.055 l/mol.
  const Case cases[] = {{"Scintillator", 1.032, 1e-9},
                        {"Iron", 7.874, 1e-9},
                        {"Isobutane", 58.12 / 24055., 1e-7},
                        {"CF4", 88.00 / 24055., 1e-7},
                        {"WCGas", (0.8 * 88.00 + 0.2 * 58.12) / 24055., 1e-7},
                        {"Vac", 1.20479e-8, 1e-12}};
  Materials* materials = Materials::GetInstance();
  for (const Case& c : cases) {
    EXPECT_NEAR(materials->GetMaterial(c.name)->GetDensity() / (g / cm3), c.density, c.tolerance)
        << c.name;
  }
  EXPECT_DOUBLE_EQ(
      materials->GetMaterial("Scintillator")->GetIonisation()->GetBirksConstant() / (mm / MeV),
      0.126);
  EXPECT_EQ(materials->GetMaterial("WCGas")->GetState(), kStateGas);
}

}  // namespace
