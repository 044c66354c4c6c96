// The radiative pion decay channel against its rate: every decay lies in the Dalitz region and
// balances energy and momentum with the massless neutrino it implies; the photon and lepton
// energy fractions follow d2G/dx dy of inner bremsstrahlung, structure-dependent terms and
// interference (M. Bychkov et al., Phys. Rev. Lett. 103 (2009) 051802; F_V = 0.0259,
// F_A = 0.0117, f_pi = 130.4 MeV), capped at 17000, integrated numerically over bins of x and
// y; the share in the region E_gamma > 10 MeV, theta_e_gamma > 40 degrees is the one the
// default branching ratio is matched to (PIBETA: 73.86(54)e-8 of pion decays).

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "G4DecayProducts.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4PionRadiativeDecayChannelMine.hh"
#include "G4SystemOfUnits.hh"
#include "PhysicsOptions.hh"
#include "particles/AllParticles.hh"
#include "support/CoutCapture.hh"

namespace {

const G4double kPionMass = 139.57039 * MeV;  // PDG 2024
const G4double kBeta = 0.0036612;            // m_e / m_pi

// The rate d2G/dx dy in units of G(pi -> e nu), in the region x + y > 1 (z = x + y - 1).
G4double Rate(G4double x, G4double y) {
  const G4double alphaOver2Pi = 0.00116141;
  const G4double z = x + y - 1;
  const G4double ib = alphaOver2Pi * (1 - y) * ((1 - x) * (1 - x) + 1) / (x * x * z);
  const G4double sdPlus = 0.0345055 * (1 - x) * z * z;
  const G4double sdMinus = 0.00514122 * (1 - x) * (1 - y) * (1 - y);
  const G4double intPlus = 4.63543e-05 * (x - 1) * (1 - y) / x;
  const G4double intMinus = 1.78928e-05 * (1 - y) * (x * x / z + 1 - x) / x;
  return ib + sdPlus + sdMinus + intPlus + intMinus;
}

// Cosine of the angle between photon and lepton for a massless neutrino.
G4double CosineEG(G4double x, G4double y) {
  return ((x - 2) * y + 2 * (1 - x + kBeta * kBeta)) / (x * std::sqrt(y * y - 4 * kBeta * kBeta));
}

G4bool InPibetaRegion(G4double x, G4double cosine) {
  return kPionMass * x / 2 > 10 * MeV && cosine < std::cos(40 * deg);
}

// Bins of the photon fraction in log10 x (below 1e-4, then half decades) and of the lepton
// fraction, finest near y = 1 where inner bremsstrahlung puts most decays.
G4int XBin(G4double x) {
  return std::clamp(static_cast<G4int>(2 * (std::log10(x) + 4)) + 1, 0, 8);
}
constexpr G4int kXBins = 9;
const std::vector<G4double> kYEdges = {0.5, 0.8, 0.9, 0.95, 0.98, 0.99, 0.995};
G4int YBin(G4double y) {
  return static_cast<G4int>(std::upper_bound(kYEdges.begin(), kYEdges.end(), y) - kYEdges.begin());
}
const G4int kYBins = static_cast<G4int>(kYEdges.size()) + 1;

// The capped rate integrated over the bins by the midpoint rule on a grid in ln x and ln z
// (dx dy = x z dln x dln z), which resolves the soft and collinear corners; the Dalitz region
// is |cos theta_e_gamma| <= 1 and 2 beta <= y <= 1 + beta^2.
struct Reference {
  std::vector<G4double> x = std::vector<G4double>(kXBins, 0.0);
  std::vector<G4double> y = std::vector<G4double>(kYBins, 0.0);
  G4double total = 0;
  G4double pibeta = 0;

  Reference() {
    constexpr G4int n = 3000;
    const G4double lnX0 = std::log(1e-9), lnZ0 = std::log(1e-13);
    const G4double dX = -lnX0 / n, dZ = -lnZ0 / n;
    for (G4int i = 0; i < n; ++i) {
      const G4double xv = std::exp(lnX0 + (i + 0.5) * dX);
      for (G4int j = 0; j < n; ++j) {
        const G4double zv = std::exp(lnZ0 + (j + 0.5) * dZ);
        const G4double yv = 1 + zv - xv;
        if (yv < 2 * kBeta || yv > 1 + kBeta * kBeta) continue;
        const G4double cosine = CosineEG(xv, yv);
        if (!(std::abs(cosine) <= 1)) continue;
        const G4double weight = std::clamp(Rate(xv, yv), 0.0, 17000.0) * xv * zv * dX * dZ;
        x[XBin(xv)] += weight;
        y[YBin(yv)] += weight;
        total += weight;
        if (InPibetaRegion(xv, cosine)) pibeta += weight;
      }
    }
  }
};

G4double ChiSquare(const std::vector<G4double>& observed, const std::vector<G4double>& share,
                   G4double events) {
  G4double chi2 = 0;
  for (std::size_t b = 0; b < observed.size(); ++b) {
    const G4double expected = events * share[b];
    chi2 += (observed[b] - expected) * (observed[b] - expected) / expected;
  }
  return chi2;
}

class RadiativePionDecayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  void SetUp() override { SeedRandom(19820301); }
};

TEST_F(RadiativePionDecayTest, ChannelTakesItsDaughtersFromTheParent) {
  struct Case {
    const char* parent;
    std::vector<std::string> daughters;
  };
  for (const Case& c : {Case{"pi+", {"e+", "gamma", "nu_e"}},
                        Case{"pi-", {"e-", "gamma", "anti_nu_e"}}, Case{"mu+", {}}}) {
    CoutCapture capture;
    G4PionRadiativeDecayChannelMine channel(c.parent, 1e-5);
    EXPECT_EQ(channel.GetKinematicsName(), "Radiative Pion Decay");
    ASSERT_EQ(channel.GetNumberOfDaughters(), static_cast<G4int>(c.daughters.size())) << c.parent;
    for (std::size_t i = 0; i < c.daughters.size(); ++i) {
      EXPECT_EQ(channel.GetDaughterName(static_cast<G4int>(i)), c.daughters[i]);
    }
    EXPECT_EQ(capture.Out(), c.daughters.empty() ? "G4RadiativePionDecayChannelMine:: constructor "
                                                   ": parent particle is not muon but mu+\n"
                                                 : "");
  }
  // The message does not depend on the verbose level, which can only be lowered afterwards.
}

TEST_F(RadiativePionDecayTest, DecaysBalanceAndFollowTheRate) {
  // One decay in 2e5 tries is accepted (about 20 ms of CPU each): 300 decays find shape faults
  // of 20% and more in either fraction.
  constexpr G4int kEvents = 300;
  const Reference reference;
  G4PionRadiativeDecayChannelMine channel("pi+", 1.0);
  std::vector<G4double> xCounts(kXBins, 0.0), yCounts(kYBins, 0.0);
  G4int inPibetaRegion = 0;
  for (G4int i = 0; i < kEvents; ++i) {
    std::unique_ptr<G4DecayProducts> products(channel.DecayIt(kPionMass));
    ASSERT_EQ(products->entries(), 2);
    const G4DynamicParticle* lepton = (*products)[0];
    const G4DynamicParticle* photon = (*products)[1];
    ASSERT_EQ(lepton->GetDefinition()->GetParticleName(), "e+");
    ASSERT_EQ(photon->GetDefinition()->GetParticleName(), "gamma");
    const G4double x = 2 * photon->GetTotalEnergy() / kPionMass;
    const G4double y = 2 * lepton->GetTotalEnergy() / kPionMass;
    const G4double root = std::sqrt(y * y - 4 * kBeta * kBeta);
    ASSERT_GT(x + y, 1.0);
    ASSERT_GE(y, 2 * kBeta * (1 - 1e-12));
    ASSERT_LE(y, 1 + kBeta * kBeta);
    ASSERT_GE(x, (1 - (y + root) / 2) * (1 - 1e-9));
    ASSERT_LE(x, (1 - (y - root) / 2) * (1 + 1e-9));
    // The implied neutrino carries the rest: massless to the rounding of beta (m_e / m_pi to
    // five digits).
    const G4ThreeVector neutrino = -(lepton->GetMomentum() + photon->GetMomentum());
    const G4double neutrinoEnergy = kPionMass - lepton->GetTotalEnergy() - photon->GetTotalEnergy();
    ASSERT_NEAR(neutrinoEnergy, neutrino.mag(), 1e-5 * kPionMass);
    const G4double cosine = lepton->GetMomentumDirection().dot(photon->GetMomentumDirection());
    ASSERT_NEAR(cosine, std::clamp(CosineEG(x, y), -1.0, 1.0), 1e-6);
    xCounts[XBin(x)] += 1;
    yCounts[YBin(y)] += 1;
    if (InPibetaRegion(x, cosine)) ++inPibetaRegion;
  }

  std::vector<G4double> xShare(kXBins), yShare(kYBins);
  for (G4int b = 0; b < kXBins; ++b) xShare[b] = reference.x[b] / reference.total;
  for (G4int b = 0; b < kYBins; ++b) yShare[b] = reference.y[b] / reference.total;
  const G4double chi2x = ChiSquare(xCounts, xShare, kEvents);
  const G4double chi2y = ChiSquare(yCounts, yShare, kEvents);
  EXPECT_GT(gsl_cdf_chisq_Q(chi2x, kXBins - 1), 1e-3) << "chi2 = " << chi2x;
  EXPECT_GT(gsl_cdf_chisq_Q(chi2y, kYBins - 1), 1e-3) << "chi2 = " << chi2y;

  // The default branching ratio puts the measured 73.86e-8 of pion decays into the region.
  const G4double share = reference.pibeta / reference.total;
  EXPECT_NEAR(PhysicsOptions::kDefaultRadiativePionBR * share, 73.86e-8, 0.01 * 73.86e-8);
  EXPECT_NEAR(inPibetaRegion, kEvents * share, 4 * std::sqrt(kEvents * share * (1 - share)));
  // Uncapped there, the rate times BR(pi -> e nu) = 1.230e-4 gives the tree-level 77.4e-8.
  EXPECT_NEAR(reference.pibeta * 1.230e-4, 77.4e-8, 0.3e-8);
}

}  // namespace
