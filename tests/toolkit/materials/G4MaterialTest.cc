// User-defined materials: the three ways of giving a composition, the checks on them, the
// lookup by name and the standard printout of the material table.

#include <gtest/gtest.h>

#include <sstream>

#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "support/CoutCapture.hh"

namespace {
// Looks up a NIST element by symbol, building it on first use.
G4Element* Nist(const char* symbol) {
  return G4NistManager::Instance()->FindOrBuildElement(symbol);
}
}  // namespace

TEST(G4Material, CompoundByAtomCountGetsMassFractionsAndDensities) {
  auto* scint = new G4Material("TestScintillator", 1.032 * g / cm3, 2);
  scint->AddElement(Nist("C"), 9);
  scint->AddElement(Nist("H"), 10);
  // 9 C and 10 H give mC = 108.0963 and mH = 10.0794 g/mole, so the carbon mass fraction is
  // 108.0963 / 118.1757, about 0.915.
  const double mC = 9 * 12.0107, mH = 10 * 1.00794;
  EXPECT_NEAR(scint->GetFractionVector()[0], mC / (mC + mH), 1e-12);
  EXPECT_NEAR(scint->GetMassOfMolecule(), (mC + mH) * g / mole / Avogadro, 1e-30 * g);
  const double molecules = Avogadro * scint->GetDensity() / ((mC + mH) * g / mole);
  // Atom density divided by molecule density gives atoms per molecule: 10 for hydrogen, the
  // element at index 1.
  EXPECT_NEAR(scint->GetVecNbOfAtomsPerVolume()[1] / molecules, 10., 1e-9);
  // Electrons per molecule: 9 * 6 + 10 * 1 = 64.
  EXPECT_NEAR(scint->GetElectronDensity() / molecules, 64., 1e-9);
  // No state is passed, and at this density the material comes out solid.
  EXPECT_EQ(scint->GetState(), kStateSolid);
  // Same composition and density as the NIST vinyltoluene plastic, hence the same X0.
  auto* pvt = G4NistManager::Instance()->FindOrBuildMaterial("G4_PLASTIC_SC_VINYLTOLUENE");
  EXPECT_NEAR(scint->GetRadlen(), pvt->GetRadlen(), 1e-9 * pvt->GetRadlen());
}

TEST(G4Material, MixtureOfMaterialsAddsUpElementFractions) {
  auto* nist = G4NistManager::Instance();
  auto* gas =
      new G4Material("TestGasMix", 2.0 * mg / cm3, 2, kStateGas, 300 * kelvin, 1.1 * atmosphere);
  gas->AddMaterial(nist->FindOrBuildMaterial("G4_METHANE"), 0.3);
  gas->AddMaterial(nist->FindOrBuildMaterial("G4_CARBON_DIOXIDE"), 0.7);
  ASSERT_EQ(gas->GetNumberOfElements(), 3u);  // C merged, H, O
  double sum = 0;
  for (size_t i = 0; i < gas->GetNumberOfElements(); ++i) sum += gas->GetFractionVector()[i];
  EXPECT_NEAR(sum, 1., 1e-12);
  // The two component materials are kept as given. A mixture built by AddMaterial has no
  // per-element atom counts, so the atoms vector is null.
  EXPECT_EQ(gas->GetMatComponents().size(), 2u);
  EXPECT_EQ(gas->GetAtomsVector(), nullptr);
  EXPECT_DOUBLE_EQ(gas->GetTemperature(), 300 * kelvin);
  EXPECT_DOUBLE_EQ(gas->GetPressure(), 1.1 * atmosphere);
}

TEST(G4Material, SingleElementAndBaseMaterialConstructors) {
  // A single element defined by Z, molar mass and density. Its radiation length matches NIST iron
  // to 1e-9.
  auto* iron = new G4Material("TestIron", 26., 55.845 * g / mole, 7.874 * g / cm3);
  EXPECT_DOUBLE_EQ(iron->GetZ(), 26.);
  auto* nistIron = G4NistManager::Instance()->FindOrBuildMaterial("G4_Fe");
  EXPECT_NEAR(iron->GetRadlen(), nistIron->GetRadlen(), 1e-9 * iron->GetRadlen());
  auto* thin = new G4Material("TestThinAir", 0.5 * mg / cm3,
                              G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR"));
  // Only the density changes from G4_AIR. The base material's four elements, gas state and 85.7 eV
  // mean excitation energy carry over.
  EXPECT_EQ(thin->GetNumberOfElements(), 4u);
  EXPECT_EQ(thin->GetState(), kStateGas);
  EXPECT_DOUBLE_EQ(thin->GetIonisation()->GetMeanExcitationEnergy(), 85.7 * eV);
  // The radiation length scales inversely with density, so X0 times density equals the base
  // material's value.
  EXPECT_NEAR(thin->GetRadlen() * thin->GetDensity(),
              thin->GetBaseMaterial()->GetRadlen() * thin->GetBaseMaterial()->GetDensity(),
              1e-9 * g / cm2);
}

TEST(G4Material, LookupByNameWarnsWhenMissing) {
  CoutCapture capture;
  EXPECT_EQ(G4Material::GetMaterial("NoSuchMaterial"), nullptr);
  EXPECT_NE(capture.Out().find("The material: NoSuchMaterial does not exist in the table"),
            std::string::npos);
  capture.Clear();
  // Passing false as the second argument suppresses the warning, so nothing is printed.
  EXPECT_EQ(G4Material::GetMaterial("NoSuchMaterial", false), nullptr);
  EXPECT_TRUE(capture.Out().empty());
}

TEST(G4MaterialDeathTest, BadCompositionsAreFatal) {
  // The threadsafe style re-runs the test binary for each death check instead of forking the
  // current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The mass fractions 0.5 + 0.4 add up to 0.9, not 1.
  EXPECT_DEATH(
      {
        auto* m = new G4Material("BadSum", 1 * g / cm3, 2);
        m->AddElement(Nist("C"), 0.5);
        m->AddElement(Nist("H"), 0.4);
      },
      "add up to 0.9");
  // The second element exceeds the single component that was declared.
  EXPECT_DEATH(
      {
        auto* m = new G4Material("TooMany", 1 * g / cm3, 1);
        m->AddElement(Nist("C"), 1);
        m->AddElement(Nist("H"), 1);
      },
      "declared with 1 components");
  // An integer atom count followed by a fractional mass fraction: the two ways of giving a
  // composition cannot be combined.
  EXPECT_DEATH(
      {
        auto* m = new G4Material("Mixed", 1 * g / cm3, 2);
        m->AddElement(Nist("C"), 1);
        m->AddElement(Nist("H"), 0.5);
      },
      "cannot be mixed");
  // A material with zero components is refused at construction.
  EXPECT_DEATH(new G4Material("NoComponents", 1 * g / cm3, 0), "needs at least one");
}

TEST(G4Material, TablePrintoutFollowsToolkitFormat) {
  // Builds G4_AIR first so the printed table is sure to contain it.
  G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR");
  std::ostringstream out;
  out << *G4Material::GetMaterialTable();
  const std::string text = out.str();
  EXPECT_NE(text.find("***** Table : Nb of materials = "), std::string::npos);
  EXPECT_NE(text.find(" Material:   G4_AIR    density:  1.205 mg/cm3  RadL: 303.9"),
            std::string::npos)
      << text.substr(0, 600);
  EXPECT_NE(text.find("Imean:  85.700 eV   temperature: 293.15 K  pressure:   1.00 atm"),
            std::string::npos);
  EXPECT_NE(text.find("--->  Element: N (N)   Z =  7.0   N =    14   A = 14.007 g/mole"),
            std::string::npos);
  // Nitrogen's share of air by mass and by number of atoms.
  EXPECT_NE(text.find("ElmMassFraction:  75.53 %  ElmAbundance  78.44 %"), std::string::npos);
}

TEST(G4Isotope, ElementFromIsotopesAndEstimatedMasses) {
  auto* u235 = new G4Isotope("TestU235", 92, 235, 235.0439 * g / mole);
  auto* u238 = new G4Isotope("TestU238", 92, 238, 238.0508 * g / mole);
  auto* enriched = new G4Element("TestEnrichedU", "U", 2);
  enriched->AddIsotope(u235, 90 * perCent);
  enriched->AddIsotope(u238, 10 * perCent);
  EXPECT_EQ(enriched->GetZasInt(), 92);
  // The molar mass is weighted by abundance: 0.9 * 235.0439 + 0.1 * 238.0508 = 235.34459 g/mole.
  EXPECT_NEAR(enriched->GetA() / (g / mole), 0.9 * 235.0439 + 0.1 * 238.0508, 1e-9);
  EXPECT_EQ(enriched->GetNumberOfIsotopes(), 2u);
  std::ostringstream out;
  out << enriched;
  EXPECT_NE(out.str().find("abundance: 90.000 %"), std::string::npos) << out.str();
  // Masses from the liquid-drop estimate against AME 2020: 12C 12.000, 56Fe 55.9349,
  // 208Pb 207.9767 (g/mole).
  EXPECT_NEAR(G4Isotope("TestC12", 6, 12).GetA() / (g / mole), 12.000, 0.0003 * 12);
  EXPECT_NEAR(G4Isotope("TestFe56", 26, 56).GetA() / (g / mole), 55.9349, 0.0003 * 56);
  EXPECT_NEAR(G4Isotope("TestPb208", 82, 208).GetA() / (g / mole), 207.9767, 0.0003 * 208);
}

TEST(G4IsotopeDeathTest, ElementOfMixedIsotopesIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Adding a Z = 7 isotope to an element that already holds a Z = 6 one is fatal.
  EXPECT_DEATH(
      {
        auto* element = new G4Element("TestMixed", "X", 2);
        element->AddIsotope(new G4Isotope("TestC12b", 6, 12), 0.5);
        element->AddIsotope(new G4Isotope("TestN14b", 7, 14), 0.5);
      },
      "has Z = 7, the others 6");
}
