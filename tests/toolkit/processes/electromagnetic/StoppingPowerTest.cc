// Stopping powers and ranges of the ionisation models against the NIST tables (ESTAR, PSTAR:
// ICRU Reports 37 and 49) and the experiment's reference ranges.

#include <gtest/gtest.h>

#include <cmath>

#include "EmTestWorld.hh"
#include "G4Electron.hh"
#include "G4EmCalculator.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4MuonPlus.hh"
#include "G4PionPlus.hh"
#include "G4Positron.hh"
#include "G4ProductionCutsIndex.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"

namespace {

class StoppingPower : public ::testing::Test {
 protected:
  void SetUp() override { emtest::Initialise(); }
  // Mass stopping power in MeV cm^2/g.
  static double MassStopping(double dedx, const std::string& material) {
    return dedx / (MeV / cm) / (emtest::Material(material)->GetDensity() / (g / cm3));
  }
  static double AreaDensity(double length, const std::string& material) {
    return length / cm * emtest::Material(material)->GetDensity() / (g / cm3);
  }
  G4EmCalculator calculator;
};

// ESTAR collision stopping powers at 10 MeV; +-1%.
TEST_F(StoppingPower, CollisionStoppingPowerOfElectronsAndPositronsMatchesEstar) {
  struct Case {
    const G4ParticleDefinition* particle;
    const char* material;
    double reference;  // MeV cm^2/g
  };
  const Case cases[] = {
      {G4Electron::Definition(), "G4_POLYSTYRENE", 1.916},
      {G4Electron::Definition(), "G4_SODIUM_IODIDE", 1.374},
      {G4Positron::Definition(), "G4_POLYSTYRENE", 1.863},
      {G4Positron::Definition(), "G4_SODIUM_IODIDE", 1.333},
  };
  for (const Case& c : cases) {
    const double dedx =
        calculator.ComputeDEDX(10. * MeV, c.particle, "eIoni", emtest::Material(c.material));
    EXPECT_NEAR(MassStopping(dedx, c.material), c.reference, 0.01 * c.reference)
        << c.particle->GetParticleName() << " in " << c.material;
  }
}

// PSTAR (ICRU 49) electronic stopping powers of protons in water; +-1.5% above 1 MeV, where
// Bethe-Bloch holds, +-6% at 0.1 MeV for the Bragg-type parametrisation.
TEST_F(StoppingPower, ProtonStoppingPowerInWaterMatchesPstar) {
  const struct {
    double energy, reference, tolerance;
  } cases[] = {{0.1 * MeV, 817.0, 0.06},
               {1. * MeV, 260.8, 0.03},
               {10. * MeV, 45.67, 0.015},
               {100. * MeV, 7.289, 0.015}};
  for (const auto& c : cases) {
    const double dedx =
        calculator.ComputeTotalDEDX(c.energy, G4Proton::Definition(), emtest::Material("G4_WATER"));
    EXPECT_NEAR(MassStopping(dedx, "G4_WATER"), c.reference, c.tolerance * c.reference)
        << c.energy / MeV << " MeV";
  }
}

// PSTAR CSDA ranges of protons in water; +-2%.
TEST_F(StoppingPower, ProtonCsdaRangeInWaterMatchesPstar) {
  const struct {
    double energy, reference;  // g/cm^2
  } cases[] = {{10. * MeV, 0.1230}, {50. * MeV, 2.227}, {100. * MeV, 7.718}, {200. * MeV, 25.96}};
  for (const auto& c : cases) {
    const double range =
        calculator.GetCSDARange(c.energy, G4Proton::Definition(), emtest::Material("G4_WATER"));
    EXPECT_NEAR(AreaDensity(range, "G4_WATER"), c.reference, 0.02 * c.reference)
        << c.energy / MeV << " MeV";
  }
}

// The mu+ of pi+ decay at rest (4.12 MeV) stops in 0.1428 g/cm^2 = 1.384 mm of PVT; +-2%.
TEST_F(StoppingPower, CsdaRangeOfTheDecayMuonInPlastic) {
  const double range = calculator.GetCSDARange(4.12 * MeV, G4MuonPlus::Definition(),
                                               emtest::Material("G4_PLASTIC_SC_VINYLTOLUENE"));
  EXPECT_NEAR(AreaDensity(range, "G4_PLASTIC_SC_VINYLTOLUENE"), 0.1428, 0.02 * 0.1428);
  EXPECT_NEAR(range / mm, 1.384, 0.02 * 1.384);
}

// A 75 MeV/c pi+ stops in 1.759 g/cm^2 = 17.05 mm of PVT (+-2%); dR/dp = 0.077 g/cm^2 per
// MeV/c (+-3%).
TEST_F(StoppingPower, CsdaRangeOfTheBeamPionInPlastic) {
  const G4ParticleDefinition* pion = G4PionPlus::Definition();
  const G4Material* plastic = emtest::Material("G4_PLASTIC_SC_VINYLTOLUENE");
  const double mass = pion->GetPDGMass();
  auto rangeAt = [&](double momentum) {
    const double energy = std::sqrt(momentum * momentum + mass * mass) - mass;
    return AreaDensity(calculator.GetCSDARange(energy, pion, plastic),
                       "G4_PLASTIC_SC_VINYLTOLUENE");
  };
  EXPECT_NEAR(rangeAt(75. * MeV), 1.759, 0.02 * 1.759);
  const double slope = (rangeAt(76. * MeV) - rangeAt(74. * MeV)) / 2.;
  EXPECT_NEAR(slope, 0.077, 0.03 * 0.077);
}

// ASTAR (ICRU 49) alpha particles in water at 5 MeV: electronic stopping power 887.1 MeV cm2/g
// and CSDA range 3.623e-3 g/cm2, +-3% (the helium effective charge of Ziegler, Biersack and
// Littmark on the Bragg-type proton stopping).
TEST_F(StoppingPower, AlphaStoppingInWaterMatchesAstar) {
  const G4ParticleDefinition* alpha = calculator.FindParticle("alpha");
  ASSERT_NE(alpha, nullptr);
  const G4Material* water = emtest::Material("G4_WATER");
  EXPECT_NEAR(MassStopping(calculator.ComputeTotalDEDX(5. * MeV, alpha, water), "G4_WATER"), 887.1,
              0.03 * 887.1);
  EXPECT_NEAR(AreaDensity(calculator.GetCSDARange(5. * MeV, alpha, water), "G4_WATER"), 3.623e-3,
              0.03 * 3.623e-3);
}

// Radiation lengths the kernel uses (PDG): NaI 2.588 cm, CsI 1.860 cm, PVT 42.54 cm; +-1%.
TEST_F(StoppingPower, RadiationLengthsOfTheDetectorMaterials) {
  const struct {
    const char* material;
    double reference;  // cm
  } cases[] = {{"G4_SODIUM_IODIDE", 2.588},
               {"G4_CESIUM_IODIDE", 1.860},
               {"G4_PLASTIC_SC_VINYLTOLUENE", 42.54}};
  for (const auto& c : cases) {
    EXPECT_NEAR(emtest::Material(c.material)->GetRadlen() / cm, c.reference, 0.01 * c.reference)
        << c.material;
  }
}

// The tables agree with the models they were built from (spline interpolation between nodes).
TEST_F(StoppingPower, TablesReproduceTheModels) {
  const G4Material* water = emtest::Material("G4_WATER");
  const double cut = (*G4ProductionCutsTable::GetProductionCutsTable()->GetEnergyCutsVector(
      idxG4ElectronCut))[static_cast<std::size_t>(emtest::Couple("G4_WATER")->GetIndex())];
  for (double energy : {0.37 * MeV, 3.3 * MeV, 47. * MeV, 333. * MeV}) {
    const double table = calculator.GetDEDX(energy, G4Proton::Definition(), water);
    const double model = calculator.ComputeTotalDEDX(energy, G4Proton::Definition(), water, cut);
    EXPECT_NEAR(table, model, 0.003 * model) << energy / MeV << " MeV";
  }
}

}  // namespace
