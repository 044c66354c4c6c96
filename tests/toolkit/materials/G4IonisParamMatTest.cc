// Mean excitation energies and density-effect parameters: the tabulated Sternheimer (1984)
// fits and the Sternheimer-Peierls parametrisation must both satisfy the identities of the
// model, and Bragg's rule must reproduce the element values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "G4NistManager.hh"
#include "G4SystemOfUnits.hh"

namespace {
// Checks three identities of the density-effect model for one material. Cbar must equal 1 + 2 ln(I
// / plasma energy). delta must be continuous at x0 and x1. Above x1, delta must equal 2 ln(10) x -
// Cbar.
void ExpectModelIdentities(const G4Material* material, double cbarTolerance) {
  const G4IonisParamMat* ion = material->GetIonisation();
  const double I = ion->GetMeanExcitationEnergy();
  EXPECT_NEAR(ion->GetCdensity(), 1 + 2 * std::log(I / ion->GetPlasmaEnergy()), cbarTolerance)
      << material->GetName();
  // Continuity at x0 (delta0 below, the middle form above) and at x1.
  const double x0 = ion->GetX0density(), x1 = ion->GetX1density();
  EXPECT_NEAR(ion->GetDensityCorrection(x0 - 1e-9), ion->GetDensityCorrection(x0 + 1e-9), 5e-3)
      << material->GetName();
  EXPECT_NEAR(ion->GetDensityCorrection(x1 - 1e-9), ion->GetDensityCorrection(x1 + 1e-9), 1e-6);
  // At least 6 and always above x1: x1 = 3 gives 6, and x1 = 5.5 gives 6.5.
  const double high = std::max(6., x1 + 1.);
  EXPECT_NEAR(ion->GetDensityCorrection(high), 2 * std::log(10.) * high - ion->GetCdensity(), 1e-9);
}
}  // namespace

TEST(G4IonisParamMat, TabulatedFitsSatisfyTheirIdentities) {
  for (const char* name :
       {"G4_WATER", "G4_AIR", "G4_Al", "G4_Si", "G4_Fe", "G4_Cu", "G4_Pb", "G4_POLYSTYRENE",
        "G4_PLASTIC_SC_VINYLTOLUENE", "G4_MYLAR", "G4_SODIUM_IODIDE", "G4_CESIUM_IODIDE"}) {
    const G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(name);
    ASSERT_NE(material, nullptr);
    // Mdensity 3 is what the Sternheimer-Peierls test below expects, so these materials must have
    // taken their parameters from the table instead.
    EXPECT_NE(material->GetIonisation()->GetMdensity(), 3.) << name << " uses the 1984 fit";
    ExpectModelIdentities(material, 1e-3);
  }
  // Water, 21.469 eV plasma energy (PDG).
  const auto* water = G4NistManager::Instance()->FindOrBuildMaterial("G4_WATER");
  EXPECT_NEAR(water->GetIonisation()->GetPlasmaEnergy() / eV, 21.469, 0.01);
}

TEST(G4IonisParamMat, SternheimerPeierlsForOtherMaterials) {
  for (const char* name : {"G4_Zr", "G4_KAPTON", "G4_BGO", "G4_METHANE", "G4_Galactic"}) {
    const G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(name);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetIonisation()->GetMdensity(), 3.) << name;
    EXPECT_EQ(material->GetIonisation()->GetD0density(), 0.) << name;
    // Here the identities must hold to 1e-12, far tighter than the 1e-3 allowed for the tabulated
    // fits.
    ExpectModelIdentities(material, 1e-12);
  }
}

TEST(G4IonisParamMat, BraggRuleAndBirksConstant) {
  auto* nist = G4NistManager::Instance();
  auto* mix = new G4Material("TestBragg", 1.0 * g / cm3, 2);
  mix->AddElement(nist->FindOrBuildElement("H"), 2);
  mix->AddElement(nist->FindOrBuildElement("O"), 1);
  // ln I = (2*1*ln 19.2 + 8*ln 95) / 10
  EXPECT_NEAR(mix->GetIonisation()->GetMeanExcitationEnergy() / eV,
              std::exp((2 * std::log(19.2) + 8 * std::log(95.)) / 10.), 1e-9);
  // The Birks constant starts at zero and keeps the value it is set to.
  EXPECT_EQ(mix->GetIonisation()->GetBirksConstant(), 0.);
  mix->GetIonisation()->SetBirksConstant(0.126 * mm / MeV);
  EXPECT_DOUBLE_EQ(mix->GetIonisation()->GetBirksConstant(), 0.126 * mm / MeV);
}
