#include "Materials.hh"

#include "G4Element.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace {

// Gases are taken at 20 degC and 1 atm, ideal: density = p M / (R T).
const G4double kGasTemperature = 293.15 * kelvin;
const G4double kGasPressure = 1. * atmosphere;

G4double IdealGasDensity(G4double molarMass) {
  return kGasPressure * molarMass / (k_Boltzmann * Avogadro * kGasTemperature);
}

G4Element* Element(const char* symbol) {
  return G4NistManager::Instance()->FindOrBuildElement(symbol);
}

}  // namespace

Materials* Materials::GetInstance() {
  static Materials instance;
  return &instance;
}

Materials::Materials() {
  BuildStandardMaterials();
  BuildPlastics();
  BuildGases();
  BuildMetalsAndCeramics();
}

G4Material* Materials::GetMaterial(const G4String& name) const {
  return G4Material::GetMaterial(name, false);
}

void Materials::BuildStandardMaterials() {
  G4NistManager* nist = G4NistManager::Instance();
  for (const char* name : {"G4_Galactic", "G4_AIR", "G4_SODIUM_IODIDE", "G4_CESIUM_IODIDE", "G4_Al",
                           "G4_MYLAR", "G4_Si", "G4_Zr"}) {
    nist->FindOrBuildMaterial(name);
  }
}

void Materials::BuildPlastics() {
  // Plastic scintillator, polyvinyltoluene (C9H10)n, 1.032 g/cm3 (NIST
  // G4_PLASTIC_SC_VINYLTOLUENE). Birks constant kB = 0.126 mm/MeV, the value commonly taken for
  // polyvinyltoluene and polystyrene scintillators (J.B. Birks, The Theory and Practice of
  // Scintillation Counting, 1964).
  auto* scintillator = new G4Material("Scintillator", 1.032 * g / cm3, 2);
  scintillator->AddElement(Element("C"), 9);
  scintillator->AddElement(Element("H"), 10);
  scintillator->GetIonisation()->SetBirksConstant(0.126 * mm / MeV);

  // G10 glass-epoxy laminate: 60 % E-glass (taken as SiO2) and 40 % epoxy resin (bisphenol-A
  // diglycidyl ether, C21H24O4) by mass, 1.80 g/cm3 (NEMA LI-1 G10/FR4 datasheets: 1.80-1.90).
  auto* silica = new G4Material("G10_SiO2", 2.20 * g / cm3, 2);
  silica->AddElement(Element("Si"), 1);
  silica->AddElement(Element("O"), 2);
  auto* epoxy = new G4Material("G10_Epoxy", 1.16 * g / cm3, 3);
  epoxy->AddElement(Element("C"), 21);
  epoxy->AddElement(Element("H"), 24);
  epoxy->AddElement(Element("O"), 4);
  auto* g10 = new G4Material("G10", 1.80 * g / cm3, 2);
  g10->AddMaterial(silica, 0.60);
  g10->AddMaterial(epoxy, 0.40);

  // Rohacell 51 IG foam, polymethacrylimide (C8H11NO2)n, 0.052 g/cm3 (Evonik datasheet).
  auto* rohacell = new G4Material("Rohacell", 0.052 * g / cm3, 4);
  rohacell->AddElement(Element("C"), 8);
  rohacell->AddElement(Element("H"), 11);
  rohacell->AddElement(Element("N"), 1);
  rohacell->AddElement(Element("O"), 2);
}

void Materials::BuildGases() {
  // Isobutane C4H10, molar mass 58.12 g/mol, and CF4, 88.00 g/mol (IUPAC standard atomic
  // weights), as ideal gases at 20 degC and 1 atm: 2.42 and 3.66 mg/cm3.
  const G4double isobutaneMolarMass = 58.12 * g / mole;
  const G4double cf4MolarMass = 88.00 * g / mole;
  auto* isobutane = new G4Material("Isobutane", IdealGasDensity(isobutaneMolarMass), 2, kStateGas,
                                   kGasTemperature, kGasPressure);
  isobutane->AddElement(Element("C"), 4);
  isobutane->AddElement(Element("H"), 10);
  auto* cf4 = new G4Material("CF4", IdealGasDensity(cf4MolarMass), 2, kStateGas, kGasTemperature,
                             kGasPressure);
  cf4->AddElement(Element("C"), 1);
  cf4->AddElement(Element("F"), 4);

  // Wire-chamber gas: CF4 and isobutane 80:20 by volume, a fast, low-diffusion counting gas.
  // Mass fractions follow from the mole fractions and molar masses.
  const G4double cf4Fraction = 0.80;
  const G4double mixtureMolarMass =
      cf4Fraction * cf4MolarMass + (1. - cf4Fraction) * isobutaneMolarMass;
  auto* wcGas = new G4Material("WCGas", IdealGasDensity(mixtureMolarMass), 2, kStateGas,
                               kGasTemperature, kGasPressure);
  wcGas->AddMaterial(cf4, cf4Fraction * cf4MolarMass / mixtureMolarMass);
  wcGas->AddMaterial(isobutane, (1. - cf4Fraction) * isobutaneMolarMass / mixtureMolarMass);
}

void Materials::BuildMetalsAndCeramics() {
  // Natural iron, 7.874 g/cm3 (PDG 2024).
  auto* iron = new G4Material("Iron", 7.874 * g / cm3, 1);
  iron->AddElement(Element("Fe"), 1);

  // Alumina substrate Al2O3, 3.97 g/cm3 (NIST G4_ALUMINUM_OXIDE).
  auto* ceramic = new G4Material("Ceramic", 3.97 * g / cm3, 2);
  ceramic->AddElement(Element("Al"), 2);
  ceramic->AddElement(Element("O"), 3);

  // Beam-line vacuum: air at 1e-5 of its density (about 1 Pa), 1.205e-8 g/cm3 (NIST G4_AIR
  // density 1.20479 mg/cm3).
  G4Material* air = G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR");
  auto* vacuum = new G4Material("Vac", 1.e-5 * air->GetDensity(), 1, kStateGas, kGasTemperature,
                                1.e-5 * kGasPressure);
  vacuum->AddMaterial(air, 1.);
}
