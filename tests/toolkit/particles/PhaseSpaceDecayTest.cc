// G4PhaseSpaceDecayChannel and G4DecayProducts: the two-body momentum of pi+ -> mu+ nu_mu,
// energy-momentum conservation for 1 to 10 bodies, the flat-phase-space distributions of
// three and five massless bodies, closed channels, fixed daughter masses and boosts.

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AllParticles.hh"
#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4PionPlus.hh"
#include "G4SystemOfUnits.hh"
#include "support/CoutCapture.hh"

namespace {

// The muon mass is PDG 2024 as well, matching the bundled mu+ definition.
const G4double kPionMass = 139.57039 * MeV;  // PDG 2024
const G4double kMuonMass = 105.6583755 * MeV;

// Largest violation of four-momentum balance, relative to the parent's energy.
G4double RelativeImbalance(const G4DecayProducts& products) {
  G4LorentzVector sum;
  for (G4int i = 0; i < products.entries(); ++i) sum += products[i]->Get4Momentum();
  const G4LorentzVector parent = products.GetParentParticle()->Get4Momentum();
  const G4LorentzVector diff = parent - sum;
  return std::max(
             {std::abs(diff.e()), std::abs(diff.px()), std::abs(diff.py()), std::abs(diff.pz())}) /
         parent.e();
}

// p-value of a chi-square comparison of a histogram with expected bin counts.
G4double ChiSquarePValue(const std::vector<G4double>& observed,
                         const std::vector<G4double>& expected) {
  // Pearson chi-square over the bins. Every expected count must be positive, and the degrees of
  // freedom are bins - 1 because the total count is fixed.
  G4double chi2 = 0.0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    chi2 += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
  }
  return gsl_cdf_chisq_Q(chi2, static_cast<G4double>(observed.size() - 1));
}

// A fixed seed makes the sampled events, and so the chi-square p-values, repeat from run to run.
class PhaseSpaceDecayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  void SetUp() override { SeedRandom(1234567); }

  // A heavy test parent, with no decay table of its own.
  static G4ParticleDefinition* Heavy() {
    // A function-local static, created on the first call and never deleted. The 1000 MeV
    // heavy_test parent thus stays registered for every later test in the process; it is built
    // with no decay table.
    static G4ParticleDefinition* heavy =
        new G4ParticleDefinition("heavy_test", 1000.0 * MeV, 0.0, 0.0, 0, 0, 0, 0, 0, 0, "meson", 0,
                                 0, 9900211, false, 1.0 * ns, nullptr);
    return heavy;
  }
};

// Pmx gives the two-body momentum. It returns -1 when the parent is lighter than the daughters, as
// for 100 MeV against the 105.66 MeV muon.
TEST_F(PhaseSpaceDecayTest, PionToMuonNeutrinoGivesTheTwoBodyMomentum) {
  // p = (m_pi^2 - m_mu^2) / 2 m_pi = 29.7921 MeV/c with PDG 2024 masses.
  const G4double expected = (kPionMass * kPionMass - kMuonMass * kMuonMass) / (2 * kPionMass);
  EXPECT_NEAR(expected, 29.7921 * MeV, 1e-4 * MeV);
  EXPECT_NEAR(G4PhaseSpaceDecayChannel::Pmx(kPionMass, kMuonMass, 0.0), expected, 1e-12 * expected);
  EXPECT_EQ(G4PhaseSpaceDecayChannel::Pmx(100.0 * MeV, kMuonMass, 0.0), -1.0);

  // Channel 0 of the pi+ decay table, expected to yield mu+ then nu_mu.
  G4VDecayChannel* channel = G4PionPlus::Definition()->GetDecayTable()->GetDecayChannel(0);
  for (G4int i = 0; i < 100; ++i) {
    std::unique_ptr<G4DecayProducts> products(channel->DecayIt(kPionMass));
    ASSERT_EQ(products->entries(), 2);
    const G4DynamicParticle* muon = (*products)[0];
    const G4DynamicParticle* neutrino = (*products)[1];
    EXPECT_EQ(muon->GetDefinition()->GetParticleName(), "mu+");
    EXPECT_EQ(neutrino->GetDefinition()->GetParticleName(), "nu_mu");
    EXPECT_NEAR(muon->GetTotalMomentum(), expected, 1e-9 * expected);
    // Kinetic energy is sqrt(p^2 + m^2) - m = sqrt(29.79^2 + 105.66^2) - 105.66, about 4.12 MeV.
    EXPECT_NEAR(muon->GetKineticEnergy(), 4.1199 * MeV, 1e-4 * MeV);
    // The parent is at rest, so the daughters fly back to back and their momenta cancel.
    EXPECT_NEAR((muon->GetMomentum() + neutrino->GetMomentum()).mag(), 0.0, 1e-12 * MeV);
    EXPECT_TRUE(products->IsChecked());
  }
}

// Each daughter list fits below the 1000 MeV parent. The one-body case must return the daughter at
// rest with the parent's full energy.
TEST_F(PhaseSpaceDecayTest, ConservesEnergyAndMomentumForOneToTenBodies) {
  const std::vector<std::vector<const char*>> cases = {
      {"heavy_test"},  // one body of the same mass: at rest
      {"pi+", "pi-"},
      {"pi+", "pi-", "pi0"},
      {"mu+", "e-", "gamma", "nu_e"},
      {"pi+", "pi-", "pi0", "pi0", "gamma", "e+"},
      {"gamma", "gamma", "gamma", "gamma", "gamma", "e-", "e+", "pi0", "nu_mu", "anti_nu_mu"}};
  for (const auto& daughters : cases) {
    const G4int n = static_cast<G4int>(daughters.size());
    SCOPED_TRACE(n);
    // The channel is built step by step: parent name, branching ratio, number of daughters, then
    // each daughter by index.
    G4PhaseSpaceDecayChannel channel(0);
    channel.SetParent("heavy_test");
    channel.SetBR(1.0);
    channel.SetNumberOfDaughters(n);
    for (G4int i = 0; i < n; ++i) channel.SetDaughter(i, daughters[i]);
    // Ensures heavy_test is registered before the first DecayIt needs the parent.
    Heavy();
    G4double worst = 0.0;
    for (G4int event = 0; event < 2000; ++event) {
      std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
      ASSERT_NE(products, nullptr);
      ASSERT_EQ(products->entries(), n);
      for (G4int i = 0; i < n; ++i) {
        // Daughters come back in the order they were set.
        EXPECT_EQ((*products)[i]->GetDefinition()->GetParticleName(), daughters[i]);
      }
      worst = std::max(worst, RelativeImbalance(*products));
    }
    EXPECT_LT(worst, 1e-9);
  }
}

// Bin 0 spans u from 0 to 0.05, where the cumulative is 0.1 - 0.0025 = 0.0975. That gives 4875 of
// the 50000 events.
TEST_F(PhaseSpaceDecayTest, ThreeMasslessBodiesAreUniformInTheDalitzPlot) {
  // For massless daughters the Dalitz plot is the triangle m12^2 + m23^2 <= M^2, so the
  // distribution of m12^2 / M^2 is 2 (1 - u): cumulative 2u - u^2.
  G4PhaseSpaceDecayChannel channel("heavy_test", 1.0, 3, "gamma", "gamma", "gamma");
  Heavy();
  constexpr G4int kEvents = 50000;
  constexpr G4int kBins = 20;
  std::vector<G4double> observed(kBins, 0.0);
  std::vector<G4double> expected(kBins);
  for (G4int b = 0; b < kBins; ++b) {
    const auto cumulative = [](G4double u) { return 2 * u - u * u; };
    expected[b] = kEvents * (cumulative((b + 1.0) / kBins) - cumulative(double(b) / kBins));
  }
  const G4double M2 = 1000.0 * MeV * 1000.0 * MeV;
  for (G4int event = 0; event < kEvents; ++event) {
    std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
    const G4double m12sq = ((*products)[0]->Get4Momentum() + (*products)[1]->Get4Momentum()).m2();
    // m12^2/M^2 lies in [0, 1]. std::min puts the edge value 1 into the last bin instead of past
    // the end.
    observed[std::min(kBins - 1, static_cast<G4int>(kBins * m12sq / M2))] += 1.0;
  }
  EXPECT_GT(ChiSquarePValue(observed, expected), 1e-3);
}

// The cumulative is 1 at x = 1 (6 - 8 + 3), so it is normalised. x = 2E/M, with M = 1000 MeV.
TEST_F(PhaseSpaceDecayTest, FiveMasslessBodiesFollowTheManyBodyEnergySpectrum) {
  // Massless N-body phase space: dN/dx ~ x (1 - x)^(N-3), x = 2E/M; for N = 5 the cumulative
  // is 6x^2 - 8x^3 + 3x^4.
  G4PhaseSpaceDecayChannel channel("heavy_test", 1.0, 5, "gamma", "gamma", "gamma", "gamma",
                                   "gamma");
  Heavy();
  constexpr G4int kEvents = 20000;
  constexpr G4int kBins = 20;
  std::vector<G4double> observed(kBins, 0.0);
  std::vector<G4double> expected(kBins);
  const auto cumulative = [](G4double x) { return x * x * (6 - 8 * x + 3 * x * x); };
  for (G4int b = 0; b < kBins; ++b) {
    // Each event fills five energies, so the histogram holds 5 * kEvents = 100000 entries.
    expected[b] = 5 * kEvents * (cumulative((b + 1.0) / kBins) - cumulative(double(b) / kBins));
  }
  for (G4int event = 0; event < kEvents; ++event) {
    std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
    for (G4int i = 0; i < 5; ++i) {
      const G4double x = 2.0 * (*products)[i]->GetTotalEnergy() / (1000.0 * MeV);
      observed[std::min(kBins - 1, static_cast<G4int>(kBins * x))] += 1.0;
    }
  }
  EXPECT_GT(ChiSquarePValue(observed, expected), 1e-3);
}

// 134.977 MeV is less than twice the 139.57 MeV charged pion mass. DecayIt must then return null
// and print PART501 with the parent's mass.
TEST_F(PhaseSpaceDecayTest, ClosedChannelWarnsAndGivesNoProducts) {
  G4PhaseSpaceDecayChannel channel("pi0", 1.0, 2, "pi+", "pi-");
  CoutCapture capture;
  EXPECT_EQ(channel.DecayIt(), nullptr);
  EXPECT_NE(capture.Out().find("PART501"), std::string::npos);
  EXPECT_NE(capture.Out().find("cannot decay pi0 of mass 134.977 MeV"), std::string::npos);
}

// A negative mass makes SetDaughterMasses fail. With 300 and 400 MeV the threshold is exactly 700
// MeV, so 700 passes and 699 fails.
TEST_F(PhaseSpaceDecayTest, GivenDaughterMassesReplaceThePdgMasses) {
  G4PhaseSpaceDecayChannel channel("heavy_test", 1.0, 2, "pi+", "pi-");
  Heavy();
  G4double bad[] = {-1.0, 0.0};
  EXPECT_FALSE(channel.SetDaughterMasses(bad));
  G4double masses[] = {300.0 * MeV, 400.0 * MeV};
  EXPECT_TRUE(channel.SetDaughterMasses(masses));
  EXPECT_TRUE(channel.IsOKWithParentMass(700.0 * MeV));
  EXPECT_FALSE(channel.IsOKWithParentMass(699.0 * MeV));
  std::unique_ptr<G4DecayProducts> products(channel.DecayIt());
  EXPECT_EQ((*products)[0]->GetMass(), 300.0 * MeV);
  EXPECT_EQ((*products)[1]->GetMass(), 400.0 * MeV);
  // Pmx(1000, 300, 400) = sqrt((1e6 - 700^2)(1e6 - 100^2)) / 2000 MeV, about 355.3 MeV/c.
  EXPECT_NEAR((*products)[0]->GetTotalMomentum(),
              G4PhaseSpaceDecayChannel::Pmx(1000.0 * MeV, 300.0 * MeV, 400.0 * MeV), 1e-9);
  EXPECT_TRUE(products->IsChecked());
}

// Boost sets the parent's total energy to 1 GeV along the given direction. The daughters must
// still balance it and keep their invariant mass.
TEST_F(PhaseSpaceDecayTest, BoostCarriesProductsIntoTheLabFrame) {
  G4VDecayChannel* channel = G4PionPlus::Definition()->GetDecayTable()->GetDecayChannel(0);
  std::unique_ptr<G4DecayProducts> products(channel->DecayIt(kPionMass));
  const G4double invariant = ((*products)[0]->Get4Momentum() + (*products)[1]->Get4Momentum()).m();
  const G4ThreeVector direction = G4ThreeVector(1.0, 1.0, -1.0).unit();
  products->Boost(1.0 * GeV, direction);
  const G4DynamicParticle* parent = products->GetParentParticle();
  EXPECT_NEAR(parent->GetTotalEnergy(), 1.0 * GeV, 1e-9 * GeV);
  EXPECT_NEAR((parent->GetMomentumDirection() - direction).mag(), 0.0, 1e-12);
  EXPECT_LT(RelativeImbalance(*products), 1e-9);
  EXPECT_TRUE(products->IsChecked());
  EXPECT_NEAR(((*products)[0]->Get4Momentum() + (*products)[1]->Get4Momentum()).m(), invariant,
              1e-9 * invariant);

  // A boost by velocity: beta = 0.6 along z gives gamma = 1.25.
  std::unique_ptr<G4DecayProducts> atRest(channel->DecayIt(kPionMass));
  // A boost by velocity (0, 0, 0.6): gamma = 1/sqrt(1 - 0.36) = 1.25, so the pion's energy becomes
  // about 174.5 MeV.
  atRest->Boost(0.0, 0.0, 0.6);
  EXPECT_NEAR(atRest->GetParentParticle()->GetTotalEnergy(), 1.25 * kPionMass, 1e-9 * MeV);
  EXPECT_TRUE(atRest->IsChecked());
}

// The copy holds its own daughter objects, with equal momenta but different pointers. Indices
// outside [0, entries) give null.
TEST_F(PhaseSpaceDecayTest, ProductsOwnPopAndCopyTheirDaughters) {
  G4VDecayChannel* channel = G4PionPlus::Definition()->GetDecayTable()->GetDecayChannel(0);
  std::unique_ptr<G4DecayProducts> products(channel->DecayIt(kPionMass));
  const G4DecayProducts copy(*products);
  EXPECT_EQ(copy.entries(), 2);
  EXPECT_NE(copy[0], (*products)[0]);
  EXPECT_EQ(copy[0]->GetMomentum(), (*products)[0]->GetMomentum());
  EXPECT_EQ(copy[2], nullptr);
  EXPECT_EQ(copy[-1], nullptr);

  // PopProducts removes the last daughter, nu_mu, and the unique_ptr takes ownership of it.
  std::unique_ptr<G4DynamicParticle> last(products->PopProducts());
  EXPECT_EQ(last->GetDefinition()->GetParticleName(), "nu_mu");
  EXPECT_EQ(products->entries(), 1);
  CoutCapture capture;
  EXPECT_FALSE(products->IsChecked());  // the neutrino is missing now
  EXPECT_NE(capture.Out().find("energy/momentum not conserved in the decay of pi+"),
            std::string::npos);
  capture.Clear();
  products->DumpInfo();
  EXPECT_NE(capture.Out().find(" Particle type - mu+"), std::string::npos);
  std::unique_ptr<G4DynamicParticle> muon(products->PopProducts());
  // Popping from the now empty products gives null. PushProducts returns the new count, which is
  // 1.
  EXPECT_EQ(products->PopProducts(), nullptr);
  EXPECT_EQ(products->PushProducts(muon.release()), 1);
}

}  // namespace
