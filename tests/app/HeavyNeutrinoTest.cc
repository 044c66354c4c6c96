// The heavy neutrino nu_h and the muon decay channel that makes it: the particle's properties
// and decay table; for m = 60 MeV energy and momentum balance, the positron endpoint
// (M^2 - m^2) / 2M, and the positron spectrum against the V-A matrix element
// |M|^2 ~ (p_e.p_h) (p_mu.p_nue) integrated numerically over the heavy neutrino's energy
// (for m = 0 the Michel spectrum x^2 (3 - 2x), L. Michel, Proc. Phys. Soc. A 63 (1950) 514).

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_integration.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4MassiveNu.hh"
#include "G4MuonDecayChannelM.hh"
#include "G4ParticleTable.hh"
#include "G4SystemOfUnits.hh"
#include "particles/AllParticles.hh"
#include "support/CoutCapture.hh"

namespace {

const G4double kMuonMass = 105.6583755 * MeV;        // PDG 2024
const G4double kElectronMass = 0.51099895000 * MeV;  // PDG 2024

// dGamma/dE of the charged lepton (massless) when daughter 1 has mass m: the unpolarised matrix
// element (p_e.p_h) M (M - E - E2) integrated over E2 between the limits that a massless
// daughter 2 allows, with GSL's adaptive Gauss-Kronrod rule.
class LeptonSpectrum {
 public:
  explicit LeptonSpectrum(G4double m) : m_(m), workspace_(gsl_integration_workspace_alloc(200)) {}
  ~LeptonSpectrum() { gsl_integration_workspace_free(workspace_); }
  LeptonSpectrum(const LeptonSpectrum&) = delete;
  LeptonSpectrum& operator=(const LeptonSpectrum&) = delete;

  G4double Endpoint() const { return (kMuonMass * kMuonMass - m_ * m_) / (2 * kMuonMass); }

  G4double operator()(G4double E) const {
    const G4double M = kMuonMass;
    // Daughter 1's energy runs over the two collinear configurations with daughter 2.
    const G4double s = M * M - 2 * M * E;  // invariant mass squared of daughters 1 and 2
    const G4double lo = 0.5 * (M - E) * (1 + m_ * m_ / s) - 0.5 * E * (1 - m_ * m_ / s);
    const G4double hi = 0.5 * (M - E) * (1 + m_ * m_ / s) + 0.5 * E * (1 - m_ * m_ / s);
    struct Point {
      G4double M, m, E;
    } point{M, m_, E};
    gsl_function integrand;
    integrand.function = [](double E2, void* p) {
      const auto& q = *static_cast<Point*>(p);
      // (p_e.p_h) from the neutrino's invariant mass: (p_mu - p_e - p_h)^2 = 0.
      const double peph = 0.5 * (q.M * q.M - q.m * q.m - 2 * q.M * (q.M - q.E - E2));
      return peph * (q.M - q.E - E2);
    };
    integrand.params = &point;
    double result = 0, error = 0;
    gsl_integration_qag(&integrand, lo, hi, 0, 1e-10, 200, GSL_INTEG_GAUSS21, workspace_, &result,
                        &error);
    return result;
  }

  // The integral over [a, b] by a 20-point Gauss-Legendre rule (the spectrum is smooth).
  G4double Integral(G4double a, G4double b) const {
    gsl_integration_glfixed_table* table = gsl_integration_glfixed_table_alloc(20);
    G4double sum = 0;
    for (std::size_t i = 0; i < 20; ++i) {
      double x = 0, w = 0;
      gsl_integration_glfixed_point(a, b, i, &x, &w, table);
      sum += w * (*this)(x);
    }
    gsl_integration_glfixed_table_free(table);
    return sum;
  }

 private:
  G4double m_;
  gsl_integration_workspace* workspace_;
};

class HeavyNeutrinoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DefineAllParticles();
    G4MassiveNu::Definition();
  }
  void SetUp() override { SeedRandom(20240611); }
};

TEST_F(HeavyNeutrinoTest, ParticleHasItsPropertiesAndOneDecayTable) {
  G4MassiveNu* nu = G4MassiveNu::Definition();
  EXPECT_EQ(G4MassiveNu::MassiveNu(), nu);
  EXPECT_EQ(G4MassiveNu::MassiveNuDefinition(), nu);
  EXPECT_EQ(G4ParticleTable::GetParticleTable()->FindParticle("nu_h"), nu);
  EXPECT_EQ(nu->GetParticleName(), "nu_h");
  EXPECT_DOUBLE_EQ(nu->GetPDGMass(), 60 * MeV);
  EXPECT_EQ(nu->GetPDGWidth(), 0.0);
  EXPECT_EQ(nu->GetPDGCharge(), 0.0);
  EXPECT_EQ(nu->GetPDGiSpin(), 1);
  EXPECT_EQ(nu->GetParticleType(), "lepton");
  EXPECT_EQ(nu->GetParticleSubType(), "mu");
  EXPECT_EQ(nu->GetLeptonNumber(), -1);
  EXPECT_EQ(nu->GetBaryonNumber(), 0);
  EXPECT_EQ(nu->GetPDGEncoding(), -14);
  EXPECT_FALSE(nu->GetPDGStable());
  EXPECT_FALSE(nu->IsShortLived());
  EXPECT_DOUBLE_EQ(nu->GetPDGLifeTime(), 0.01 * ns);
  // The antineutrino it stands in for keeps the code -14 in the particle table.
  EXPECT_EQ(G4ParticleTable::GetParticleTable()->FindParticle(-14)->GetParticleName(),
            "anti_nu_mu");

  G4DecayTable* table = nu->GetDecayTable();
  ASSERT_NE(table, nullptr);
  G4MassiveNu::Definition();
  EXPECT_EQ(nu->GetDecayTable(), table);
  ASSERT_EQ(table->entries(), 1);
  G4VDecayChannel* channel = table->GetDecayChannel(0);
  EXPECT_EQ(channel->GetBR(), 1.0);
  ASSERT_EQ(channel->GetNumberOfDaughters(), 2);
  EXPECT_EQ(channel->GetDaughterName(0), "nu_mu");
  EXPECT_EQ(channel->GetDaughterName(1), "gamma");
  // Two-body phase space: both daughters carry m/2.
  std::unique_ptr<G4DecayProducts> products(channel->DecayIt());
  EXPECT_NEAR((*products)[1]->GetTotalEnergy(), 30 * MeV, 1e-9 * MeV);
}

TEST_F(HeavyNeutrinoTest, ChannelTakesItsDaughtersFromTheParent) {
  struct Case {
    const char* parent;
    std::vector<std::string> daughters;
  };
  for (const Case& c : {Case{"mu+", {"e+", "nu_h", "nu_e"}},
                        Case{"mu-", {"e-", "anti_nu_e", "nu_mu"}}, Case{"pi+", {}}}) {
    CoutCapture capture;
    G4MuonDecayChannelM channel(c.parent, 0.25);
    EXPECT_EQ(channel.GetKinematicsName(), "Muon Decay");
    ASSERT_EQ(channel.GetNumberOfDaughters(), static_cast<G4int>(c.daughters.size())) << c.parent;
    for (std::size_t i = 0; i < c.daughters.size(); ++i) {
      EXPECT_EQ(channel.GetDaughterName(static_cast<G4int>(i)), c.daughters[i]);
    }
    if (c.daughters.empty()) {
      EXPECT_EQ(capture.Out(),
                "G4MuonDecayChannel:: constructor : parent particle is not muon but pi+\n");
      EXPECT_EQ(channel.GetBR(), 0.0);
    } else {
      EXPECT_EQ(capture.Out(), "");
      EXPECT_EQ(channel.GetParentName(), c.parent);
      EXPECT_EQ(channel.GetBR(), 0.25);
    }
  }
  EXPECT_DOUBLE_EQ(G4MuonDecayChannelM::tvar(3.0, 2.0, 0.5), 10.0);
}

// Energy and momentum balance, the endpoint and the positron spectrum, for mu+ -> e+ nu_h nu_e
// (m = 60 MeV) and for mu- -> e- anti_nu_e nu_mu (m = 0, the Michel spectrum).
TEST_F(HeavyNeutrinoTest, DecaysConserveEnergyAndFollowTheMatrixElement) {
  constexpr G4int kEvents = 100000;
  constexpr G4int kBins = 30;
  for (const char* parent : {"mu+", "mu-"}) {
    SCOPED_TRACE(parent);
    G4MuonDecayChannelM channel(parent, 1.0);
    const G4double m =
        G4ParticleTable::GetParticleTable()->FindParticle(channel.GetDaughterName(1))->GetPDGMass();
    const LeptonSpectrum spectrum(m);
    const G4double endpoint = spectrum.Endpoint();
    std::vector<G4double> observed(kBins, 0.0);
    G4double worstMomentum = 0, worstEnergy = 0, largest = 0;
    G4ThreeVector directionSum;
    for (G4int i = 0; i < kEvents; ++i) {
      std::unique_ptr<G4DecayProducts> products(channel.DecayIt(kMuonMass));
      ASSERT_EQ(products->entries(), 3);
      const G4DynamicParticle* lepton = (*products)[0];
      const G4DynamicParticle* heavy = (*products)[1];
      const G4DynamicParticle* light = (*products)[2];
      const G4double p = lepton->GetTotalMomentum();
      // The kinematics take the charged lepton as massless: its momentum is the energy it
      // was given, and the balance holds for that energy.
      const G4double energy = p + heavy->GetTotalEnergy() + light->GetTotalEnergy();
      worstEnergy = std::max(worstEnergy, std::abs(energy - kMuonMass));
      worstMomentum =
          std::max(worstMomentum,
                   (lepton->GetMomentum() + heavy->GetMomentum() + light->GetMomentum()).mag());
      EXPECT_NEAR(lepton->GetTotalEnergy(), std::hypot(p, kElectronMass), 1e-9 * MeV);
      largest = std::max(largest, p);
      directionSum += lepton->GetMomentumDirection();
      observed[std::min(kBins - 1, static_cast<G4int>(kBins * p / endpoint))] += 1.0;
    }
    EXPECT_LT(worstEnergy, 1e-9 * kMuonMass);
    EXPECT_LT(worstMomentum, 1e-9 * kMuonMass);
    EXPECT_LE(largest, endpoint);
    EXPECT_GT(largest, 0.99 * endpoint);
    // The random rotation makes the decay isotropic: the mean of N isotropic unit vectors has
    // an rms length of 1 / sqrt(N).
    EXPECT_LT((directionSum / kEvents).mag(), 4 / std::sqrt(1.0 * kEvents));

    const G4double total = spectrum.Integral(0, endpoint);
    G4double chi2 = 0;
    for (G4int b = 0; b < kBins; ++b) {
      const G4double expected =
          kEvents * spectrum.Integral(b * endpoint / kBins, (b + 1) * endpoint / kBins) / total;
      chi2 += (observed[b] - expected) * (observed[b] - expected) / expected;
    }
    EXPECT_GT(gsl_cdf_chisq_Q(chi2, kBins - 1), 1e-3) << "chi2 = " << chi2;
  }
}

TEST_F(HeavyNeutrinoTest, ReferenceSpectrumOfAMasslessNeutrinoIsMichels) {
  // 2 x^2 (3 - 2x) normalised on [0, 1], x = 2E/M.
  const LeptonSpectrum spectrum(0.0);
  const G4double total = spectrum.Integral(0, kMuonMass / 2);
  for (G4double x : {0.1, 0.5, 0.9, 0.99}) {
    EXPECT_NEAR(spectrum(x * kMuonMass / 2) * (kMuonMass / 2) / total, 2 * x * x * (3 - 2 * x),
                1e-8)
        << "x = " << x;
  }
}

}  // namespace
