// Muon bremsstrahlung and direct pair production: energy-loss coefficients b(E), the integrals
// against the spectra, and the sampled transfers and pair asymmetries against the formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "CLHEP/Random/MTwistEngine.h"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "SpectrumChi2.hh"
#include "detail/BremsstrahlungSampler.hh"
#include "detail/MuonBremsCrossSection.hh"
#include "detail/MuonPairCrossSection.hh"
#include "detail/MuonPairSampler.hh"

namespace {

constexpr G4double kMuonMass = 105.6583755;  // MeV, PDG 2024

// Groom et al.'s "standard rock": Z = 11, A = 22, 2.65 g/cm3.
const G4Material& StandardRock() {
  static G4Material rock("StandardRockForMuonTests", 11., 22. * g / mole, 2.65 * g / cm3);
  return rock;
}

const G4Material& Iron() {
  return *G4NistManager::Instance()->FindOrBuildMaterial("G4_Fe");
}

// b = -(1/E) dE/dx / density, in 1e-6 cm2/g.
G4double B(G4double lossPerVolume, G4double kineticEnergy, const G4Material& material) {
  return lossPerVolume / ((kineticEnergy + kMuonMass) * material.GetDensity() * 1e-6 * cm2 / g);
}

}  // namespace

TEST(MuonRadiative, EnergyLossCoefficients) {
  // Values of these formulas (Kelner-Kokoulin-Petrukhin bremsstrahlung, Kokoulin-Petrukhin
  // pairs, as in Groom et al. 2001), pinned at 0.5%; b rises towards the asymptotic
  // b_brems + b_pair ~ 3.6e-6 cm2/g of standard rock (b ~ 4e-6 with photonuclear 0.4e-6).
  struct Case {
    const G4Material& material;
    G4double energy;  // GeV
    G4double brems;   // 1e-6 cm2/g
    G4double pair;
  };
  for (const Case& c :
       {Case{StandardRock(), 10., 0.7052, 0.6974}, Case{StandardRock(), 100., 1.1244, 1.5416},
        Case{StandardRock(), 1000., 1.4680, 2.0958}, Case{Iron(), 10., 1.4043, 1.4744},
        Case{Iron(), 100., 2.2384, 3.1542}, Case{Iron(), 1000., 2.8859, 4.1760}}) {
    const G4double T = c.energy * GeV;
    const detail::MuonBremsCrossSection brems(c.material, kMuonMass);
    const detail::MuonPairCrossSection pair(c.material, kMuonMass);
    EXPECT_NEAR(B(brems.EnergyLossPerVolume(T, T), T, c.material) / c.brems, 1., 0.005)
        << c.material.GetName() << " " << c.energy << " GeV";
    EXPECT_NEAR(B(pair.EnergyLossPerVolume(T, T), T, c.material) / c.pair, 1., 0.005)
        << c.material.GetName() << " " << c.energy << " GeV";
  }
}

TEST(MuonRadiative, CutSplitsLossAndCrossSection) {
  const G4double T = 100. * GeV;
  const detail::MuonBremsCrossSection brems(Iron(), kMuonMass);
  const detail::MuonPairCrossSection pair(Iron(), kMuonMass);
  const G4double totalBrems = brems.EnergyLossPerVolume(T, T);
  const G4double totalPair = pair.EnergyLossPerVolume(T, T);
  G4double previousBrems = 0.;
  G4double previousPair = 0.;
  for (G4double cut : {5. * MeV, 100. * MeV, 10. * GeV}) {
    const G4double lossBrems = brems.EnergyLossPerVolume(T, cut);
    const G4double lossPair = pair.EnergyLossPerVolume(T, cut);
    EXPECT_GT(lossBrems, previousBrems);
    EXPECT_LT(lossBrems, totalBrems);
    EXPECT_GT(lossPair, previousPair);
    EXPECT_LT(lossPair, totalPair);
    previousBrems = lossBrems;
    previousPair = lossPair;
    EXPECT_GT(brems.CrossSectionPerVolume(T, cut), 0.);
  }
  EXPECT_EQ(brems.CrossSectionPerVolume(T, brems.MaxPhotonEnergy(T)), 0.);
  EXPECT_EQ(pair.CrossSectionPerVolume(T, pair.MaxPairEnergy(T)), 0.);
  // Below the pair threshold nothing happens.
  EXPECT_EQ(pair.SpectrumPerVolume(T, 3. * electron_mass_c2), 0.);
}

class MuonSamplingTest : public ::testing::Test {
 protected:
  static constexpr G4double kCut = 10.;  // MeV
  const G4Material& iron = Iron();
  detail::MuonBremsCrossSection brems{iron, kMuonMass};
  detail::MuonPairCrossSection pair{iron, kMuonMass};
  detail::SpectrumTable bremsTable = detail::BuildSpectrumTable(
      [this](G4double T, G4double eps) { return brems.SpectrumPerVolume(T, eps); },
      {[](G4double) { return kCut; }, [this](G4double T) { return brems.MaxPhotonEnergy(T); }},
      1. * GeV, 10. * TeV, 8, 64);
  detail::SpectrumTable pairTable = detail::BuildSpectrumTable(
      [this](G4double T, G4double eps) { return pair.SpectrumPerVolume(T, eps); },
      {[](G4double) { return kCut; }, [this](G4double T) { return pair.MaxPairEnergy(T); }},
      1. * GeV, 10. * TeV, 8, 64);
  CLHEP::MTwistEngine engine{424242};
};

TEST_F(MuonSamplingTest, TransfersFollowTheSpectra) {
  // 50 GeV is between nodes; 10^5 samples in 10 bins of ln eps each.
  const G4double T = 50. * GeV;
  const G4ThreeVector axis(0, 0, 1);
  const detail::BremsstrahlungSampler photon(bremsTable, kMuonMass);
  const detail::MuonPairSampler pairs(pairTable, pair);
  const G4double bremsChi2 =
      SpectrumChi2([&] { return photon(T, axis, engine).photonEnergy; },
                   [&](G4double eps) { return brems.SpectrumPerVolume(T, eps); }, kCut,
                   brems.MaxPhotonEnergy(T), 10, 100000);
  EXPECT_LT(bremsChi2, 30.);  // p < 1e-3 for 9 degrees of freedom is chi2 > 27.9
  const G4double pairChi2 = SpectrumChi2(
      [&] {
        const auto state = pairs(T, axis, engine);
        const G4double eps = state.electronEnergy + state.positronEnergy + 2. * electron_mass_c2;
        EXPECT_NEAR(state.primaryKineticEnergy + eps, T, 1e-9 * T);
        EXPECT_NEAR(state.primaryDirection.mag(), 1., 1e-12);
        return eps;
      },
      [&](G4double eps) { return pair.SpectrumPerVolume(T, eps); }, kCut, pair.MaxPairEnergy(T), 10,
      100000);
  EXPECT_LT(pairChi2, 30.);
}

TEST_F(MuonSamplingTest, PairAsymmetryFollowsItsDensity) {
  // <rho^2> of 5 10^4 draws against the density's own moment, for a soft and a hard pair: the
  // 24-node inversion is good to 1%, the statistics to 0.6%.
  const detail::MuonPairSampler pairs(pairTable, pair);
  const G4double E = 50. * GeV + kMuonMass;
  for (G4double eps : {50. * MeV, 5. * GeV}) {
    const G4double rhoMax = pair.MaxAsymmetry(E, eps);
    const auto density = [&](G4double rho) { return pair.AsymmetryDensity(26., E, eps, rho); };
    const G4double norm = detail::Integrate(density, 0., rhoMax);
    const G4double moment =
        detail::Integrate([&](G4double rho) { return rho * rho * density(rho); }, 0., rhoMax);
    G4double sum = 0.;
    const int n = 50000;
    for (int i = 0; i < n; ++i) {
      const G4double rho = pairs.SampleAsymmetry(26., E, eps, engine.flat());
      ASSERT_LE(rho, rhoMax);
      sum += rho * rho;
    }
    EXPECT_NEAR(sum / n / (moment / norm), 1., 0.015) << eps;
  }
}
