// The electromagnetic parameters and the commands users change them with, and what the run
// does with them: defaults as Geant4's, commands applied or refused, tables rebuilt only when
// cuts or physics change, processes switched off and on, cut values dumped.

#include <gtest/gtest.h>

#include <string>

#include "CoutCapture.hh"
#include "EmTestWorld.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4LossTableManager.hh"
#include "G4Proton.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4UImanager.hh"
#include "G4VEnergyLossProcess.hh"

namespace {

G4int Apply(const std::string& command) {
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

class EmCommands : public ::testing::Test {
 protected:
  // Initialise returns at once after its first call, so every test in the program shares one run
  // manager, one geometry and one set of tables, and any state a test changes carries over unless
  // TearDown or the test itself restores it.
  void SetUp() override { emtest::Initialise(); }
  // Puts every EM parameter back to its defaults after each test, so that step functions,
  // fluctuation or range factor set by commands here don't reach the next test; verbosity is
  // zeroed after the reset so it overrides whatever SetDefaults gives it.
  void TearDown() override {
    G4EmParameters::Instance()->SetDefaults();
    G4EmParameters::Instance()->SetVerbose(0);
  }
  // The total deposit of n particles shot into the material.
  static double Deposit(const G4ParticleDefinition* particle, double energy,
                        const std::string& material, int n, int* steps = nullptr) {
    double deposit = 0.;
    int count = 0;
    // The hook captures deposit and count by reference, so it must be cleared before this function
    // returns; a step in a later run would otherwise write into a dead stack frame.
    emtest::OnStep([&](const G4Step& step) {
      deposit += step.GetTotalEnergyDeposit();
      ++count;
    });
    // All n events run in one BeamOn and the hook sees every step of every track, secondaries
    // included, so count is the step total of whole showers.
    emtest::Shoot(particle, energy, material, n);
    emtest::OnStep(nullptr);
    if (steps != nullptr) *steps = count;
    return deposit;
  }
};

TEST_F(EmCommands, DefaultsAreGeant4s) {
  G4EmParameters* parameters = G4EmParameters::Instance();
  parameters->SetDefaults();
  EXPECT_TRUE(parameters->LossFluctuation());
  EXPECT_DOUBLE_EQ(parameters->MinKinEnergy(), 100. * eV);
  EXPECT_EQ(parameters->MaxKinEnergy(), 100. * TeV);
  EXPECT_EQ(parameters->NumberOfBinsPerDecade(), 7);
  EXPECT_EQ(parameters->LowestElectronEnergy(), 1. * keV);
  EXPECT_EQ(parameters->GetStepFunctionP1(), 0.2);
  EXPECT_EQ(parameters->GetStepFunctionP2(), 1. * mm);
  EXPECT_EQ(parameters->GetStepFunctionMuHadP1(), 0.2);
  EXPECT_EQ(parameters->GetStepFunctionMuHadP2(), 0.1 * mm);
  EXPECT_EQ(parameters->MscStepLimitType(), fUseSafety);
  EXPECT_EQ(parameters->MscRangeFactor(), 0.04);
}

// Accepted commands return 0 and show up in the parameters singleton at once, without a run.
TEST_F(EmCommands, CommandsSetParametersAndRefuseBadValues) {
  const G4EmParameters* parameters = G4EmParameters::Instance();
  EXPECT_EQ(Apply("/process/eLoss/StepFunction 0.1 50 um"), 0);
  EXPECT_EQ(parameters->GetStepFunctionP1(), 0.1);
  // DOUBLE_EQ because 50 um and 0.05 mm are computed by different products and may differ by
  // rounding.
  EXPECT_DOUBLE_EQ(parameters->GetStepFunctionP2(), 0.05 * mm);
  EXPECT_EQ(Apply("/process/eLoss/StepFunctionMuHad 0.05 0.01 mm"), 0);
  EXPECT_EQ(parameters->GetStepFunctionMuHadP1(), 0.05);
  EXPECT_EQ(Apply("/process/eLoss/fluct false"), 0);
  EXPECT_FALSE(parameters->LossFluctuation());
  EXPECT_EQ(Apply("/process/em/lowestElectronEnergy 2 keV"), 0);
  EXPECT_DOUBLE_EQ(parameters->LowestElectronEnergy(), 2. * keV);
  EXPECT_EQ(Apply("/process/msc/StepLimit UseDistanceToBoundary"), 0);
  EXPECT_EQ(parameters->MscStepLimitType(), fUseDistanceToBoundary);
  EXPECT_EQ(Apply("/process/msc/RangeFactor 0.02"), 0);
  EXPECT_EQ(parameters->MscRangeFactor(), 0.02);
  // Each must return nonzero: values out of range, a mass unit for a length, a word not among the
  // candidates and a non-boolean.
  for (const char* refused :
       {"/process/msc/RangeFactor 1.5", "/process/eLoss/StepFunction 0 1 mm",
        "/process/eLoss/StepFunction 0.2 1 kg", "/process/msc/StepLimit Sometimes",
        "/process/em/binsPerDecade 2", "/process/eLoss/fluct perhaps"}) {
    EXPECT_NE(Apply(refused), 0) << refused;
  }
  // The refused range factor leaves the accepted 0.02 in place.
  EXPECT_EQ(parameters->MscRangeFactor(), 0.02);
}

// A finer step function for hadrons makes more steps for the same protons.
TEST_F(EmCommands, StepFunctionLimitsTheSteps) {
  int coarse = 0, fine = 0;
  Deposit(G4Proton::Definition(), 50. * MeV, "G4_WATER", 5, &coarse);
  // Five 50 MeV protons in water, before and after the hadron step function drops from 0.2 and 0.1
  // mm to 0.05 and 0.01 mm; TearDown restores the default.
  ASSERT_EQ(Apply("/process/eLoss/StepFunctionMuHad 0.05 0.01 mm"), 0);
  Deposit(G4Proton::Definition(), 50. * MeV, "G4_WATER", 5, &fine);
  EXPECT_GT(fine, 2 * coarse);
}

// Tables stay as built while nothing changes; a new cut rebuilds them, and the restricted
// dE/dx of electrons grows with the cut.
TEST_F(EmCommands, TablesAreRebuiltOnlyWhenCutsChange) {
  G4VEnergyLossProcess* ionisation =
      G4LossTableManager::Instance()->GetEnergyLossProcess(G4Electron::Definition());
  ASSERT_NE(ionisation, nullptr);
  // The table pointer, not its content, shows a rebuild: a run with unchanged cuts keeps it, and
  // the BeamOn after setCut must replace it.
  const G4PhysicsTable* before = ionisation->DEDXTable();
  const double dedxBefore = ionisation->GetDEDX(10. * MeV, emtest::Couple("G4_Si"));
  Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 1);
  EXPECT_EQ(ionisation->DEDXTable(), before);
  ASSERT_EQ(Apply("/run/setCut 5 mm"), 0);
  Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 1);
  EXPECT_NE(ionisation->DEDXTable(), before);
  // A larger cut moves more of the loss into the restricted, continuous part, so dE/dx at 10 MeV
  // grows.
  EXPECT_GT(ionisation->GetDEDX(10. * MeV, emtest::Couple("G4_Si")), dedxBefore);
  // Getting back the first dE/dx to 1e-12 holds only if the tables were first built with 0.7 mm;
  // TearDown doesn't reset cuts, so this also restores them for later tests.
  ASSERT_EQ(Apply("/run/setCut 0.7 mm"), 0);
  Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 1);
  EXPECT_NEAR(ionisation->GetDEDX(10. * MeV, emtest::Couple("G4_Si")), dedxBefore,
              1e-12 * dedxBefore);
}

// With ionisation and bremsstrahlung off the electron loses nothing (multiple scattering is off
// too, or it would random-walk at constant energy).
TEST_F(EmCommands, InactivatedIonisationDepositsNothing) {
  const char* processes[] = {"eIoni", "eBrem", "msc"};
  EXPECT_GT(Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 3), 0.);
  for (const char* name : processes) {
    ASSERT_EQ(Apply(std::string("/process/inactivate ") + name + " e-"), 0);
  }
  EXPECT_EQ(Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 3), 0.);
  for (const char* name : processes) {
    ASSERT_EQ(Apply(std::string("/process/activate ") + name + " e-"), 0);
  }
  // With all three back on, three 1 MeV electrons must deposit their full 3 MeV.
  EXPECT_NEAR(Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 3), 3. * MeV, 1e-9 * MeV);
  // The process is registered as eIoni, so this name must be refused.
  EXPECT_NE(Apply("/process/inactivate eIonization e-"), 0);
}

// The dump command only asks for the table; it is printed at the start of the next run, hence the
// Deposit before reading, and every couple is listed, not only the silicon one shot into.
TEST_F(EmCommands, CutValuesAreDumpedAtTheNextRun) {
  CoutCapture capture;
  ASSERT_EQ(Apply("/run/particle/dumpCutValues"), 0);
  Deposit(G4Electron::Definition(), 1. * MeV, "G4_Si", 1);
  const std::string& out = capture.Out();
  EXPECT_NE(out.find("Table of registered couples"), std::string::npos);
  EXPECT_NE(out.find("G4_SODIUM_IODIDE"), std::string::npos);
  EXPECT_NE(out.find("Energy thresholds"), std::string::npos);
}

}  // namespace
