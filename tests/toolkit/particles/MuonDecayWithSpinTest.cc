// G4MuonDecayChannelWithSpin and its radiative corrections: the correction functions obey
// the Kinoshita-Sirlin total-rate correction alpha/2pi (25/4 - pi^2) with the collinear
// logarithm cancelling, the sampled spectrum follows the corrected density and differs from
// the tree-level one, and every decay balances energy and momentum.

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllParticles.hh"
#include "G4DecayProducts.hh"
#include "G4MuonDecayChannelWithSpin.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/MichelRadiativeCorrections.hh"

namespace {

using detail::MichelRadiativeCorrections;

const G4double kMuonMass = 105.6583755 * MeV;        // PDG 2024
const G4double kElectronMass = 0.51099895000 * MeV;  // PDG 2024

// Integral over (0, 1) of x^2 h(x), with nodes crowded towards both ends, where h has
// integrable logarithmic singularities.
template <class Function>
G4double IntegrateTimesX2(Function h, G4double from = 0.0, G4double to = 1.0) {
  constexpr G4int kNodes = 40000;
  G4double sum = 0.0;
  for (G4int i = 0; i < kNodes; ++i) {
    const G4double u = (i + 0.5) / kNodes;
    const G4double x = from + (to - from) * 0.5 * (1.0 - std::cos(pi * u));
    const G4double dx = (to - from) * 0.5 * pi * std::sin(pi * u) / kNodes;
    sum += x * x * h(x) * dx;
  }
  return sum;
}

TEST(MichelRadiativeCorrections, DilogarithmAtKnownPoints) {
  EXPECT_EQ(MichelRadiativeCorrections::Dilogarithm(0.0), 0.0);
  EXPECT_NEAR(MichelRadiativeCorrections::Dilogarithm(1.0), pi * pi / 6, 1e-15);
  const G4double ln2 = std::log(2.0);
  EXPECT_NEAR(MichelRadiativeCorrections::Dilogarithm(0.5), pi * pi / 12 - 0.5 * ln2 * ln2, 1e-15);
  // Li2(x) + Li2(1 - x) = pi^2/6 - ln x ln(1 - x) at a point the reflection does not use.
  const G4double x = 0.3;
  EXPECT_NEAR(
      MichelRadiativeCorrections::Dilogarithm(x) + MichelRadiativeCorrections::Dilogarithm(1 - x),
      pi * pi / 6 - std::log(x) * std::log(1 - x), 1e-15);
}

TEST(MichelRadiativeCorrections, TotalRateCorrectionIsKinoshitaSirlinAndFreeOfCollinearLogs) {
  // int x^2 f = (25/4 - pi^2) / 2 (the tree level integrates to 1/2), for any m_e: the
  // ln(m_mu/m_e) terms of the spectrum cancel in the total (KLN). The anisotropic part must
  // be free of them too: its integral, 0.9816980 computed once at double precision, must not
  // move with m_e.
  for (const G4double electronMass : {kElectronMass, 10.0 * kElectronMass}) {
    SCOPED_TRACE(electronMass);
    const MichelRadiativeCorrections corrections(kMuonMass, electronMass);
    EXPECT_NEAR(IntegrateTimesX2([&](G4double x) { return corrections.Isotropic(x); }),
                0.5 * (25.0 / 4 - pi * pi), 1e-6);
    EXPECT_NEAR(IntegrateTimesX2([&](G4double x) { return corrections.Anisotropic(x); }), 0.9816980,
                1e-6);
  }
}

class MuonDecayWithSpinTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  void SetUp() override { SeedRandom(8675309); }
};

TEST_F(MuonDecayWithSpinTest, SpectrumFollowsTheCorrectedDensityNotTheTreeLevel) {
  G4MuonDecayChannelWithSpin channel("mu+", 1.0);
  channel.SetPolarization(G4ThreeVector(0, 0, 1));
  const G4double W = (kMuonMass * kMuonMass + kElectronMass * kElectronMass) / (2 * kMuonMass);
  constexpr G4int kEvents = 400000;
  constexpr G4int kBins = 25;
  std::vector<G4double> observed(kBins, 0.0);
  G4double worst = 0.0;
  for (G4int i = 0; i < kEvents; ++i) {
    std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
    G4LorentzVector sum;
    for (G4int d = 0; d < 3; ++d) sum += (*products)[d]->Get4Momentum();
    worst =
        std::max({worst, std::abs(sum.e() - kMuonMass) / kMuonMass, sum.vect().mag() / kMuonMass});
    const G4double x = (*products)[0]->GetTotalEnergy() / W;
    observed[std::min(kBins - 1, static_cast<G4int>(kBins * x))] += 1.0;
  }
  EXPECT_LT(worst, 1e-9);

  // Expected bin contents, integrated over the angle (a factor 2 common to all bins).
  const MichelRadiativeCorrections corrections(kMuonMass, kElectronMass);
  const G4double k = fine_structure_const / twopi;
  const auto corrected = [&](G4double x) { return (3 - 2 * x) + k * corrections.Isotropic(x); };
  const auto tree = [](G4double x) { return 3 - 2 * x; };
  const G4double x0 = kElectronMass / W;
  const auto chiSquarePValue = [&](auto shape) {
    std::vector<G4double> expected(kBins);
    G4double total = 0.0;
    for (G4int b = 0; b < kBins; ++b) {
      expected[b] = IntegrateTimesX2(shape, std::max(x0, G4double(b) / kBins), (b + 1.0) / kBins);
      total += expected[b];
    }
    G4double chi2 = 0.0;
    for (G4int b = 0; b < kBins; ++b) {
      const G4double e = kEvents * expected[b] / total;
      chi2 += (observed[b] - e) * (observed[b] - e) / e;
    }
    return gsl_cdf_chisq_Q(chi2, kBins - 1);
  };
  EXPECT_GT(chiSquarePValue(corrected), 1e-3);
  EXPECT_LT(chiSquarePValue(tree), 1e-6);
}

TEST_F(MuonDecayWithSpinTest, KeepsTheMuonChannelsDaughtersAndAsymmetry) {
  G4MuonDecayChannelWithSpin channel("mu-", 1.0);
  EXPECT_EQ(channel.GetKinematicsName(), "Muon Decay");
  EXPECT_EQ(channel.GetDaughterName(0), "e-");
  EXPECT_EQ(channel.GetDaughterName(1), "anti_nu_e");
  EXPECT_EQ(channel.GetDaughterName(2), "nu_mu");
  // mu- emits its electron against the spin: A close to -1/3 (the corrections move it by
  // less than 0.3 %); sigma of 3 <cos> for 100000 decays 0.0055, 4 sigma.
  channel.SetPolarization(G4ThreeVector(1, 0, 0));
  constexpr G4int kEvents = 100000;
  G4double sumCos = 0.0;
  for (G4int i = 0; i < kEvents; ++i) {
    std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
    sumCos += (*products)[0]->GetMomentumDirection().x();
  }
  EXPECT_NEAR(3.0 * sumCos / kEvents, -1.0 / 3, 0.022);
}

}  // namespace
