// G4MuonDecayChannel against the V-A predictions: energy-momentum conservation per decay, the
// Michel spectrum x^2 (3 - 2x), the positron asymmetry with the muon polarisation (1/3 P over
// the whole spectrum, P (2x - 1)/(3 - 2x) at fixed x), the sign flip for mu-, and the
// neutrinos' spectra and asymmetries that the matrix element fixes.

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllParticles.hh"
#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4MuonDecayChannel.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4SystemOfUnits.hh"

namespace {

const G4double kMuonMass = 105.6583755 * MeV;        // PDG 2024
const G4double kElectronMass = 0.51099895000 * MeV;  // PDG 2024
// Largest charged-lepton energy, where the neutrinos go off together.
const G4double kW = (kMuonMass * kMuonMass + kElectronMass * kElectronMass) / (2 * kMuonMass);

// Per-decay observables: energy fractions x = E/W and cosines with the polarisation axis.
struct Sample {
  std::vector<G4double> x, cosine;                    // charged lepton
  G4double electronNeutrinoX = 0, muonNeutrinoX = 0;  // summed
  G4double electronNeutrinoCos = 0, muonNeutrinoCos = 0;
  G4double worstImbalance = 0;
};

Sample Decay(G4VDecayChannel* channel, const G4ThreeVector& polarization, G4int events) {
  channel->SetPolarization(polarization);
  const G4ThreeVector axis = polarization.mag() > 0 ? polarization.unit() : G4ThreeVector(0, 0, 1);
  Sample s;
  s.x.reserve(events);
  s.cosine.reserve(events);
  for (G4int i = 0; i < events; ++i) {
    std::unique_ptr<G4DecayProducts> products(channel->DecayIt(kMuonMass));
    const G4DynamicParticle* lepton = (*products)[0];
    const G4DynamicParticle* nuE = (*products)[1];
    const G4DynamicParticle* nuMu = (*products)[2];
    s.x.push_back(lepton->GetTotalEnergy() / kW);
    s.cosine.push_back(lepton->GetMomentumDirection().dot(axis));
    s.electronNeutrinoX += nuE->GetTotalEnergy() / kW;
    s.muonNeutrinoX += nuMu->GetTotalEnergy() / kW;
    s.electronNeutrinoCos += nuE->GetMomentumDirection().dot(axis);
    s.muonNeutrinoCos += nuMu->GetMomentumDirection().dot(axis);
    const G4LorentzVector balance = lepton->Get4Momentum() + nuE->Get4Momentum() +
                                    nuMu->Get4Momentum() - G4LorentzVector(0, 0, 0, kMuonMass);
    s.worstImbalance = std::max(
        {s.worstImbalance, std::abs(balance.e()) / kMuonMass, balance.vect().mag() / kMuonMass});
  }
  return s;
}

G4double Mean(const std::vector<G4double>& v) {
  G4double sum = 0;
  for (G4double value : v) sum += value;
  return sum / static_cast<G4double>(v.size());
}

class MuonDecayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  void SetUp() override { SeedRandom(19570115); }
  static G4VDecayChannel* MuPlusChannel() {
    return G4MuonPlus::Definition()->GetDecayTable()->GetDecayChannel(0);
  }
  static G4VDecayChannel* MuMinusChannel() {
    return G4MuonMinus::Definition()->GetDecayTable()->GetDecayChannel(0);
  }
};

TEST_F(MuonDecayTest, EveryDecayConservesEnergyAndMomentum) {
  for (const G4ThreeVector& polarization :
       {G4ThreeVector(), G4ThreeVector(0, 0, 1), G4ThreeVector(0.3, -0.4, 0.0)}) {
    for (G4VDecayChannel* channel : {MuPlusChannel(), MuMinusChannel()}) {
      const Sample s = Decay(channel, polarization, 20000);
      EXPECT_LT(s.worstImbalance, 1e-9);
      for (G4double x : s.x) {
        ASSERT_GE(x * kW, kElectronMass);
        ASSERT_LE(x, 1.0);
      }
    }
  }
  std::unique_ptr<G4DecayProducts> products(MuPlusChannel()->DecayIt());
  EXPECT_TRUE(products->IsChecked());
  EXPECT_EQ((*products)[0]->GetDefinition()->GetParticleName(), "e+");
  EXPECT_EQ((*products)[1]->GetDefinition()->GetParticleName(), "nu_e");
  EXPECT_EQ((*products)[2]->GetDefinition()->GetParticleName(), "anti_nu_mu");
  EXPECT_EQ(products->GetParentParticle()->GetKineticEnergy(), 0.0);
}

TEST_F(MuonDecayTest, PositronSpectrumIsTheMichelSpectrum) {
  // dN/dx = 2 x^2 (3 - 2x), cumulative 2x^3 - x^4 (rho = 3/4); chi-square over 40 bins.
  const Sample s = Decay(MuPlusChannel(), G4ThreeVector(0, 0, 1), 200000);
  constexpr G4int kBins = 40;
  std::vector<G4double> observed(kBins, 0.0), expected(kBins);
  const auto cumulative = [](G4double x) { return x * x * x * (2.0 - x); };
  for (G4int b = 0; b < kBins; ++b) {
    expected[b] = static_cast<G4double>(s.x.size()) *
                  (cumulative((b + 1.0) / kBins) - cumulative(double(b) / kBins));
  }
  for (G4double x : s.x) observed[std::min(kBins - 1, static_cast<G4int>(kBins * x))] += 1.0;
  G4double chi2 = 0.0;
  for (G4int b = 0; b < kBins; ++b) {
    chi2 += (observed[b] - expected[b]) * (observed[b] - expected[b]) / expected[b];
  }
  EXPECT_GT(gsl_cdf_chisq_Q(chi2, kBins - 1), 1e-3) << "chi2 = " << chi2;
  // <x> = 0.7, sigma of the mean 0.0005.
  EXPECT_NEAR(Mean(s.x), 0.7, 0.002);
}

TEST_F(MuonDecayTest, PositronAsymmetryFollowsThePolarisation) {
  // dN/dcos ~ 1 + A cos with A = P/3 for mu+ and -P/3 for mu- (electron against the spin);
  // estimated as A = 3 <cos>, sigma 3 sqrt(1/3 / N) = 0.0055 for N = 100000; 4 sigma.
  const struct {
    const char* label;
    bool muPlus;
    G4ThreeVector polarization;
    G4double asymmetry;
  } cases[] = {{"mu+ along z", true, {0, 0, 1}, 1.0 / 3},
               {"mu+ along -x, half", true, {-0.5, 0, 0}, 0.5 / 3},
               {"mu+ unpolarised", true, {0, 0, 0}, 0.0},
               {"mu- along y", false, {0, 1, 0}, -1.0 / 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Sample s = Decay(c.muPlus ? MuPlusChannel() : MuMinusChannel(), c.polarization, 100000);
    EXPECT_NEAR(3.0 * Mean(s.cosine), c.asymmetry, 0.022);
  }
}

TEST_F(MuonDecayTest, AsymmetryDependsOnPositronEnergy) {
  // A(x) = P (2x - 1)/(3 - 2x): integrated over x > 1/2 it is 17/39 P, over x < 1/2 -1/9 P.
  const Sample s = Decay(MuPlusChannel(), G4ThreeVector(0, 0, 1), 200000);
  G4double sumHigh = 0, sumLow = 0;
  G4int nHigh = 0, nLow = 0;
  for (std::size_t i = 0; i < s.x.size(); ++i) {
    if (s.x[i] > 0.5) {
      sumHigh += s.cosine[i];
      ++nHigh;
    } else {
      sumLow += s.cosine[i];
      ++nLow;
    }
  }
  // sigmas 3 sqrt(1/3 / n): 0.0043 (n ~ 162000) and 0.0094 (n ~ 38000); 4 sigma.
  EXPECT_NEAR(3.0 * sumHigh / nHigh, 17.0 / 39.0, 0.018);
  EXPECT_NEAR(3.0 * sumLow / nLow, -1.0 / 9.0, 0.038);
}

TEST_F(MuonDecayTest, NeutrinoSpectraAndAsymmetriesFollowTheMatrixElement) {
  // |M|^2 ~ ((p + M s).q_nu_e)(k.q_anti_nu_mu) for mu+: anti_nu_mu shares the positron's
  // distribution (<x> = 0.7, A = P/3); nu_e has x^2 (1 - x)(1 - P cos): <x> = 0.6, A = -P.
  constexpr G4int kEvents = 100000;
  const Sample s = Decay(MuPlusChannel(), G4ThreeVector(0, 0, 1), kEvents);
  EXPECT_NEAR(s.muonNeutrinoX / kEvents, 0.7, 0.003);
  EXPECT_NEAR(s.electronNeutrinoX / kEvents, 0.6, 0.003);
  EXPECT_NEAR(3.0 * s.muonNeutrinoCos / kEvents, 1.0 / 3, 0.022);
  EXPECT_NEAR(3.0 * s.electronNeutrinoCos / kEvents, -1.0, 0.022);
}

}  // namespace
