// The bremsstrahlung, pair-production and multiple-scattering processes in the standard physics:
// radiative stopping powers and electron CSDA ranges through G4EmCalculator against ESTAR
// (ICRU Report 37), and energy conserved in every step of showering electrons and of
// radiating muons.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EmTestWorld.hh"
#include "G4Electron.hh"
#include "G4EmCalculator.hh"
#include "G4IonTable.hh"
#include "G4Material.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4PhysicalConstants.hh"
#include "G4Positron.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4StepStatus.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TrackStatus.hh"
#include "G4VProcess.hh"
#include "Randomize.hh"

namespace {

class ChargedProcesses : public ::testing::Test {
 protected:
  void SetUp() override { emtest::Initialise(); }
  void TearDown() override { emtest::OnStep(nullptr); }
  static double Density(const std::string& material) {
    return emtest::Material(material)->GetDensity() / (g / cm3);
  }
  G4EmCalculator calculator;
};

// ESTAR radiative stopping power of electrons in NaI, +-3% (the model gives 0.796 and 4.61).
TEST_F(ChargedProcesses, RadiativeStoppingPowerMatchesEstar) {
  const G4Material* nai = emtest::Material("G4_SODIUM_IODIDE");
  for (const auto& [energy, reference] :
       {std::pair{10. * MeV, 0.783}, std::pair{50. * MeV, 4.59}}) {
    const double dedx = calculator.ComputeDEDX(energy, G4Electron::Definition(), "eBrem", nai) /
                        (MeV / cm) / Density("G4_SODIUM_IODIDE");
    EXPECT_NEAR(dedx, reference, 0.03 * reference) << energy << " MeV";
  }
}

// ESTAR CSDA ranges of electrons, from the tables summed over eIoni and eBrem, +-2%.
TEST_F(ChargedProcesses, ElectronCsdaRangesMatchEstar) {
  const struct {
    const char* material;
    double energy;
    double reference;  // g/cm2
  } cases[] = {{"G4_POLYSTYRENE", 20. * MeV, 9.715}, {"G4_SODIUM_IODIDE", 70. * MeV, 19.48}};
  for (const auto& c : cases) {
    const double range =
        calculator.GetCSDARange(c.energy, G4Electron::Definition(), emtest::Material(c.material)) /
        cm * Density(c.material);
    EXPECT_NEAR(range, c.reference, 0.02 * c.reference) << c.material;
  }
}

// Kinetic energy before a step = after it + deposit + the secondaries' kinetic energies + the
// rest energy of each e+e- pair made (conv, muPairProd) - that of each pair annihilated in
// flight; relative 1e-9. Electrons and positrons of 1 GeV shower in NaI (bremsstrahlung, msc,
// and the photon processes), muons of 50 GeV radiate photons and pairs in it.
TEST_F(ChargedProcesses, EveryStepConservesEnergy) {
  int steps = 0;
  int radiative = 0;
  double worst = 0.;
  std::string worstProcess;
  emtest::OnStep([&](const G4Step& step) {
    const double before = step.GetPreStepPoint()->GetKineticEnergy();
    if (before <= 0.) return;
    const G4VProcess* limiter = step.GetPostStepPoint()->GetProcessDefinedStep();
    const std::string process = limiter != nullptr ? limiter->GetProcessName() : "";
    double after = step.GetPostStepPoint()->GetKineticEnergy() + step.GetTotalEnergyDeposit();
    if (process == "annihil") after -= 2. * electron_mass_c2;
    for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
      after += secondary->GetKineticEnergy();
      if (secondary->GetDefinition() == G4Positron::Definition()) after += 2. * electron_mass_c2;
      if (process == "eBrem" || process == "muBrems" || process == "muPairProd") ++radiative;
    }
    const double deviation = std::abs(after - before) / before;
    if (deviation > worst) {
      worst = deviation;
      worstProcess = process;
    }
    ++steps;
  });
  CLHEP::HepRandom::setTheSeed(777);
  emtest::Shoot(G4Electron::Definition(), 1. * GeV, "G4_SODIUM_IODIDE", 3);
  emtest::Shoot(G4Positron::Definition(), 1. * GeV, "G4_SODIUM_IODIDE", 3);
  emtest::Shoot(G4MuonPlus::Definition(), 50. * GeV, "G4_SODIUM_IODIDE", 30);
  emtest::Shoot(G4MuonMinus::Definition(), 50. * GeV, "G4_SODIUM_IODIDE", 30);
  EXPECT_GT(steps, 1000);
  EXPECT_GT(radiative, 50);
  EXPECT_LT(worst, 1e-9) << "in a step limited by " << worstProcess;
}

// Per shower, the primary's kinetic energy = deposits + kinetic energy leaving the world + 2 m_e
// per positron made - 2 m_e per positron annihilated (the one at rest from a medium electron);
// relative 1e-6 over 300 showers of 69.3 MeV e+ started a quarter into the 10 cm NaI cube (most
// of the shower escapes through its sides, which the balance must follow too).
TEST_F(ChargedProcesses, EveryShowerConservesEnergy) {
  const double energy = 69.3 * MeV;
  std::vector<double> balances;
  double balance = 0.;
  int escaping = 0;
  emtest::OnStep([&](const G4Step& step) {
    const G4Track* track = step.GetTrack();
    if (track->GetTrackID() == 1 && track->GetCurrentStepNumber() == 1) {
      balances.push_back(balance);
      balance = 0.;
    }
    balance += step.GetTotalEnergyDeposit();
    const G4StepPoint* post = step.GetPostStepPoint();
    const bool leaves = post->GetStepStatus() == fWorldBoundary;
    if (leaves) {
      balance += post->GetKineticEnergy();
      ++escaping;
    } else if (track->GetDefinition() == G4Positron::Definition() &&
               track->GetTrackStatus() == fStopAndKill) {
      balance -= 2. * electron_mass_c2;
    }
    for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
      if (secondary->GetDefinition() == G4Positron::Definition()) balance += 2. * electron_mass_c2;
    }
  });
  CLHEP::HepRandom::setTheSeed(693);
  emtest::Shoot(G4Positron::Definition(), energy, "G4_SODIUM_IODIDE", 300);
  balances.push_back(balance);
  ASSERT_EQ(balances.size(), 301u);  // the first entry is before the first shower
  for (std::size_t i = 1; i < balances.size(); ++i) {
    EXPECT_NEAR(balances[i], energy, 1e-6 * energy) << "shower " << i;
  }
  EXPECT_GT(escaping, 300);
}

// A nucleus made by the ion table (as a hadronic residual is) shares GenericIon's ionisation,
// scaled to its velocity and effective charge: a 60 MeV C-12 in water is a short track that
// stops, depositing its energy. PSTAR's 5 MeV proton CSDA range (0.03623 g/cm2) times the mass
// ratio over z^2 bounds its depth from below; the effective charge, below 6 as the ion slows
// down, lengthens it by a few tens of percent (the kernel: 157 um, 1.31 times the bound).
TEST_F(ChargedProcesses, ResidualNucleusIsAShortTrackThatStops) {
  G4ParticleDefinition* carbon = G4IonTable::GetIonTable()->GetIon(6, 12);
  const double energy = 60. * MeV;
  double deposit = 0.;
  double depth = 0.;
  double start = 0.;
  bool stopped = false;
  emtest::OnStep([&](const G4Step& step) {
    deposit += step.GetTotalEnergyDeposit();
    if (step.GetTrack()->GetTrackID() != 1) return;
    if (step.GetTrack()->GetCurrentStepNumber() == 1)
      start = step.GetPreStepPoint()->GetPosition().z();
    depth = step.GetPostStepPoint()->GetPosition().z() - start;
    stopped = step.GetTrack()->GetTrackStatus() != fAlive &&
              step.GetPostStepPoint()->GetKineticEnergy() == 0.;
  });
  emtest::Shoot(carbon, energy, "G4_WATER", 1);
  const double bound =
      0.03623 / Density("G4_WATER") * cm * (carbon->GetPDGMass() / proton_mass_c2) / 36.;
  EXPECT_TRUE(stopped);
  EXPECT_NEAR(deposit, energy, 1e-9 * energy);
  EXPECT_GT(depth, bound);
  EXPECT_LT(depth, 1.5 * bound);
}

}  // namespace
