// The ionisation processes at work: energy conserved in every step, delta-ray spectra sampled as
// the Moller and Bhabha cross sections say, and the Landau-like straggling of a thin silicon
// layer with Bichsel's most probable loss.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EmTestWorld.hh"
#include "G4DataVector.hh"
#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4EmSaturation.hh"
#include "G4Gamma.hh"
#include "G4IonisParamMat.hh"
#include "G4LossTableManager.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4MollerBhabhaModel.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4PhysicalConstants.hh"
#include "G4PionPlus.hh"
#include "G4Positron.hh"
#include "G4ProductionCutsIndex.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Proton.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UniversalFluctuation.hh"
#include "G4VProcess.hh"
#include "Randomize.hh"

namespace {

// Kinetic energy before a step = after it + deposit + secondaries' kinetic energies (no binding
// energy is kept by ionisation), with 2 m_e c^2 for every positron, which an annihilation gives
// to its photons: relative 1e-9, over whole tracks of several particles and their secondaries.
TEST(Ionisation, EveryStepConservesEnergy) {
  emtest::Initialise();
  int steps = 0;
  double worst = 0.;
  const auto restEnergy = [](const G4ParticleDefinition* particle) {
    return particle == G4Positron::Definition() ? 2. * electron_mass_c2 : 0.;
  };
  emtest::OnStep([&](const G4Step& step) {
    const G4ParticleDefinition* particle = step.GetTrack()->GetDefinition();
    const G4StepPoint* post = step.GetPostStepPoint();
    const bool annihilated = step.GetTrack()->GetTrackStatus() == fStopAndKill &&
                             post->GetProcessDefinedStep() != nullptr &&
                             post->GetProcessDefinedStep()->GetProcessName() == "annihil";
    double after = post->GetKineticEnergy() + step.GetTotalEnergyDeposit() +
                   (annihilated ? 0. : restEnergy(particle));
    for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
      after += secondary->GetKineticEnergy() + restEnergy(secondary->GetDefinition());
    }
    const double before = step.GetPreStepPoint()->GetKineticEnergy() + restEnergy(particle);
    if (step.GetPreStepPoint()->GetKineticEnergy() <= 0.) return;  // a step at rest
    worst = std::max(worst, std::abs(after - before) / before);
    ++steps;
  });
  CLHEP::HepRandom::setTheSeed(12345);
  emtest::Shoot(G4Electron::Definition(), 20. * MeV, "G4_SODIUM_IODIDE", 20);
  emtest::Shoot(G4Positron::Definition(), 20. * MeV, "G4_PLASTIC_SC_VINYLTOLUENE", 20);
  emtest::Shoot(G4MuonPlus::Definition(), 4.12 * MeV, "G4_PLASTIC_SC_VINYLTOLUENE", 20);
  emtest::Shoot(G4Proton::Definition(), 100. * MeV, "G4_WATER", 5);
  emtest::OnStep(nullptr);
  EXPECT_GT(steps, 1000);
  EXPECT_LT(worst, 1e-9);
}

// Delta-ray fractions x = T_delta / T sampled by the model against its own integrated Moller and
// Bhabha cross sections in 20 log bins between the cut and the highest transfer: chi2/ndf < 2
// for 10^5 draws (fixed seed), and momentum conserved in every draw to 1e-8 (rounding).
TEST(Ionisation, DeltaRaySpectraFollowMollerAndBhabha) {
  for (const G4ParticleDefinition* particle :
       {static_cast<const G4ParticleDefinition*>(G4Electron::Definition()),
        static_cast<const G4ParticleDefinition*>(G4Positron::Definition())}) {
    G4MollerBhabhaModel model;
    G4ParticleChangeForLoss change;
    model.SetParticleChange(&change);
    model.Initialise(particle, G4DataVector());
    const double energy = 10. * MeV;
    const double cut = 0.1 * MeV;
    const double tmax = particle == G4Electron::Definition() ? 0.5 * energy : energy;
    constexpr int kBins = 20;
    const double ratio = std::pow(tmax / cut, 1. / kBins);
    std::vector<double> counts(kBins, 0.);
    G4DynamicParticle primary(particle, G4ThreeVector(0., 0., 1.), energy);
    G4Track track(new G4DynamicParticle(primary), 0., G4ThreeVector());
    CLHEP::HepRandom::setTheSeed(2024);
    const int draws = 100000;
    double worstMomentum = 0.;
    std::vector<G4DynamicParticle*> secondaries;
    for (int i = 0; i < draws; ++i) {
      change.InitializeForPostStep(track);
      secondaries.clear();
      model.SampleSecondaries(&secondaries, nullptr, &primary, cut, DBL_MAX);
      ASSERT_EQ(secondaries.size(), 1u);
      const double t = secondaries[0]->GetKineticEnergy();
      const int bin = std::min(kBins - 1, static_cast<int>(std::log(t / cut) / std::log(ratio)));
      counts[static_cast<std::size_t>(std::max(bin, 0))] += 1.;
      const double finalEnergy = change.GetProposedKineticEnergy();
      const G4ThreeVector finalMomentum =
          change.GetProposedMomentumDirection() *
          std::sqrt(finalEnergy * (finalEnergy + 2. * electron_mass_c2));
      const G4ThreeVector balance =
          primary.GetMomentum() - finalMomentum - secondaries[0]->GetMomentum();
      worstMomentum = std::max(worstMomentum, balance.mag() / primary.GetTotalMomentum());
      delete secondaries[0];
    }
    const double total = model.ComputeCrossSectionPerElectron(particle, energy, cut, DBL_MAX);
    double chi2 = 0.;
    for (int b = 0; b < kBins; ++b) {
      const double low = cut * std::pow(ratio, b);
      const double expected =
          draws *
          (model.ComputeCrossSectionPerElectron(particle, energy, low, DBL_MAX) -
           model.ComputeCrossSectionPerElectron(particle, energy, low * ratio, DBL_MAX)) /
          total;
      chi2 += (counts[static_cast<std::size_t>(b)] - expected) *
              (counts[static_cast<std::size_t>(b)] - expected) / expected;
    }
    EXPECT_LT(chi2 / kBins, 2.) << particle->GetParticleName();
    EXPECT_LT(worstMomentum, 1e-8) << particle->GetParticleName();
  }
}

// Most probable loss of a 500 MeV pi+ (minimum ionising) in 300 um of silicon against
// Bichsel's Landau-Vavilov formula as the PDG gives it (Rev. Part. Phys., Passage of
// particles through matter, eq. 34.12), Delta_p = xi [ln(2 m c^2 beta^2 gamma^2 / I) +
// ln(xi / I) + 0.200 - beta^2 - delta], 77.8 keV; +-5% (10^5 straggled steps, 0.5 keV bins).
TEST(Ionisation, ThinSiliconHasBichselsMostProbableLoss) {
  emtest::Initialise();
  const G4MaterialCutsCouple* couple = emtest::Couple("G4_Si");
  const G4Material* silicon = couple->GetMaterial();
  const G4ParticleDefinition* pion = G4PionPlus::Definition();
  const double energy = 500. * MeV;
  const double thickness = 0.3 * mm;

  const double mass = pion->GetPDGMass();
  const double bg2 = energy * (energy + 2. * mass) / (mass * mass);
  const double beta2 = bg2 / (1. + bg2);
  const double meanExcitation = silicon->GetIonisation()->GetMeanExcitationEnergy();
  const double xi = twopi_mc2_rcl2 * silicon->GetElectronDensity() * thickness / beta2;
  const double delta = silicon->GetIonisation()->DensityCorrection(0.5 * std::log10(bg2));
  const double reference = xi * (std::log(2. * electron_mass_c2 * bg2 / meanExcitation) +
                                 std::log(xi / meanExcitation) + 0.200 - beta2 - delta);

  const double cut = (*G4ProductionCutsTable::GetProductionCutsTable()->GetEnergyCutsVector(
      idxG4ElectronCut))[static_cast<std::size_t>(couple->GetIndex())];
  const double meanLoss = G4LossTableManager::Instance()->GetDEDX(pion, energy, couple) * thickness;
  G4UniversalFluctuation fluctuation;
  fluctuation.InitialiseMe(pion);
  const G4DynamicParticle particle(pion, G4ThreeVector(0., 0., 1.), energy);
  CLHEP::HepRandom::setTheSeed(77);
  const double binWidth = 0.5 * keV;
  std::vector<double> histogram(1000, 0.);
  double sum = 0.;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const double loss =
        fluctuation.SampleFluctuations(couple, &particle, cut, cut, thickness, meanLoss);
    sum += loss;
    const auto bin = static_cast<std::size_t>(loss / binWidth);
    if (bin < histogram.size()) histogram[bin] += 1.;
  }
  // The peak of the histogram smoothed over five bins.
  std::size_t peak = 2;
  double highest = 0.;
  for (std::size_t b = 2; b + 2 < histogram.size(); ++b) {
    const double smooth =
        histogram[b - 2] + histogram[b - 1] + histogram[b] + histogram[b + 1] + histogram[b + 2];
    if (smooth > highest) {
      highest = smooth;
      peak = b;
    }
  }
  const double mostProbable = (static_cast<double>(peak) + 0.5) * binWidth;
  EXPECT_NEAR(mostProbable / keV, reference / keV, 0.05 * reference / keV);
  // The model keeps the mean loss (the tail makes the sample mean converge slowly: +-2%).
  EXPECT_NEAR(sum / draws, meanLoss, 0.02 * meanLoss);
}

// Birks' law with the new tables: a photon's local deposit is quenched as an electron of that
// energy stopping in it (mean dE/dx E / R_e(E)), the non-ionising part as a proton (E / R_p(E)),
// the ionising part with the step's mean dE/dx; exact to 1e-12.
TEST(Ionisation, BirksQuenchingUsesTheRangeTables) {
  emtest::Initialise();
  const G4MaterialCutsCouple* plastic = emtest::Couple("G4_PLASTIC_SC_VINYLTOLUENE");
  G4IonisParamMat* ionisation = plastic->GetMaterial()->GetIonisation();
  const double saved = ionisation->GetBirksConstant();
  const double kB = 0.126 * mm / MeV;
  ionisation->SetBirksConstant(kB);
  G4LossTableManager* manager = G4LossTableManager::Instance();
  const G4EmSaturation* birks = manager->EmSaturation();

  const double electronRange = manager->GetRange(G4Electron::Definition(), 1. * MeV, plastic);
  EXPECT_NEAR(birks->VisibleEnergyDeposition(G4Gamma::Definition(), plastic, 0., 1. * MeV),
              1. * MeV / (1. + kB * 1. * MeV / electronRange), 1e-12 * MeV);
  const double protonRange = manager->GetRange(G4Proton::Definition(), 0.5 * MeV, plastic);
  EXPECT_NEAR(
      birks->VisibleEnergyDeposition(G4Electron::Definition(), plastic, 1. * mm, 2. * MeV,
                                     0.5 * MeV),
      1.5 * MeV / (1. + kB * 1.5 * MeV / mm) + 0.5 * MeV / (1. + kB * 0.5 * MeV / protonRange),
      1e-12 * MeV);
  ionisation->SetBirksConstant(saved);
}

}  // namespace
