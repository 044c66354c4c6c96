// The bundled particle definitions against PDG 2024 (S. Navas et al., Phys. Rev. D 110,
// 030001 (2024)): masses, lifetimes, charges, spins, quantum numbers and magnetic moments.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AllParticles.hh"
#include "G4DecayTable.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "support/CoutCapture.hh"

namespace {

// One row of expected values per particle. charge is in units of eplus and iSpin is twice the
// spin, so the fixture compares p->GetPDGSpin() with 0.5 * iSpin, e.g. 1 -> 0.5 for leptons.
struct Expected {
  const char* name;
  G4int encoding;
  G4double massMeV;
  G4double charge;
  G4int iSpin;
  G4double lifetimeNs;  // -1: never decays, 0: stable and massless or a test particle
  G4int lepton;
  G4int baryon;
  G4bool stable;
  const char* type;
};

// PDG 2024 values, typed from the Review's summary tables.
const Expected kParticles[] = {
    {"e-", 11, 0.51099895000, -1, 1, -1.0, 1, 0, true, "lepton"},
    {"e+", -11, 0.51099895000, +1, 1, -1.0, -1, 0, true, "lepton"},
    {"mu-", 13, 105.6583755, -1, 1, 2196.9811, 1, 0, false, "lepton"},
    {"mu+", -13, 105.6583755, +1, 1, 2196.9811, -1, 0, false, "lepton"},
    {"pi+", 211, 139.57039, +1, 0, 26.033, 0, 0, false, "meson"},
    {"pi-", -211, 139.57039, -1, 0, 26.033, 0, 0, false, "meson"},
    {"pi0", 111, 134.9768, 0, 0, 8.43e-8, 0, 0, false, "meson"},
    {"gamma", 22, 0.0, 0, 2, 0.0, 0, 0, true, "gamma"},
    {"nu_e", 12, 0.0, 0, 1, 0.0, 1, 0, true, "lepton"},
    {"anti_nu_e", -12, 0.0, 0, 1, 0.0, -1, 0, true, "lepton"},
    {"nu_mu", 14, 0.0, 0, 1, 0.0, 1, 0, true, "lepton"},
    {"anti_nu_mu", -14, 0.0, 0, 1, 0.0, -1, 0, true, "lepton"},
    {"nu_tau", 16, 0.0, 0, 1, 0.0, 1, 0, true, "lepton"},
    {"anti_nu_tau", -16, 0.0, 0, 1, 0.0, -1, 0, true, "lepton"},
    {"proton", 2212, 938.27208816, +1, 1, -1.0, 0, 1, true, "baryon"},
    {"neutron", 2112, 939.56542052, 0, 1, 878.4e9, 0, 1, false, "baryon"},
    {"geantino", 0, 0.0, 0, 0, 0.0, 0, 0, true, "geantino"},
    {"chargedgeantino", 0, 0.0, +1, 0, 0.0, 0, 0, true, "geantino"},
};

// All particles are defined once per suite, before any test. Find returns the table's pointer for
// a name, or null when the name is unknown.
class ParticleDefinitionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  static G4ParticleDefinition* Find(const char* name) {
    return G4ParticleTable::GetParticleTable()->FindParticle(name);
  }
};

// Each row of kParticles is checked field by field. SCOPED_TRACE puts the particle name on any
// failure, and ASSERT_NE stops that row before a null pointer is used.
TEST_F(ParticleDefinitionTest, PropertiesMatchPdg2024) {
  for (const Expected& e : kParticles) {
    SCOPED_TRACE(e.name);
    const G4ParticleDefinition* p = Find(e.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetParticleName(), e.name);
    EXPECT_EQ(p->GetPDGEncoding(), e.encoding);
    // The tolerance is relative, 1e-12 of the expected mass. For the massless rows it becomes
    // zero, so their mass must be exactly 0.
    EXPECT_NEAR(p->GetPDGMass() / MeV, e.massMeV, 1e-12 * e.massMeV);
    EXPECT_EQ(p->GetPDGCharge(), e.charge * eplus);
    EXPECT_EQ(p->GetPDGiSpin(), e.iSpin);
    EXPECT_EQ(p->GetPDGSpin(), 0.5 * e.iSpin);
    // std::abs keeps the tolerance non-negative for the -1 "never decays" rows. Rows with lifetime
    // 0 get zero tolerance and must match exactly.
    EXPECT_NEAR(p->GetPDGLifeTime() / ns, e.lifetimeNs, 1e-12 * std::abs(e.lifetimeNs));
    EXPECT_EQ(p->GetLeptonNumber(), e.lepton);
    EXPECT_EQ(p->GetBaryonNumber(), e.baryon);
    EXPECT_EQ(p->GetPDGStable(), e.stable);
    EXPECT_EQ(p->GetParticleType(), e.type);
    // None of the listed definitions may be flagged short-lived.
    EXPECT_FALSE(p->IsShortLived());
  }
}

// The widths are hbar over the lifetime in seconds. The table's 2196.9811 ns becomes 2.1969811e-6
// s, so mu+ has a width of about 3.0e-16 MeV.
TEST_F(ParticleDefinitionTest, WidthOfUnstableParticlesIsHbarOverLifetime) {
  // hbar = 6.582119569e-22 MeV s (PDG 2024); the toolkit's CLHEP hbar agrees to 2e-8.
  const struct {
    const char* name;
    G4double widthMeV;
  } cases[] = {{"mu+", 6.582119569e-22 / 2.1969811e-6},
               {"pi-", 6.582119569e-22 / 2.6033e-8},
               {"pi0", 6.582119569e-22 / 8.43e-17},
               {"neutron", 6.582119569e-22 / 878.4},
               {"e-", 0.0},
               {"gamma", 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A relative tolerance of 1e-7 covers the 2e-8 hbar difference. For e- and gamma it is zero,
    // so a stable particle must report exactly no width.
    EXPECT_NEAR(Find(c.name)->GetPDGWidth() / MeV, c.widthMeV, 1e-7 * c.widthMeV);
  }
}

TEST_F(ParticleDefinitionTest, MagneticMomentsGiveThePdgAnomalies) {
  // (g - 2)/2 of e and mu, and mu_p = 2.79284734463 mu_N, mu_n = -1.91304273 mu_N (PDG 2024).
  EXPECT_NEAR(Find("e-")->CalculateAnomaly(), 1.15965218059e-3, 1e-14);
  // The positron must report the same anomaly as the electron, and mu+ the same as mu-.
  EXPECT_NEAR(Find("e+")->CalculateAnomaly(), 1.15965218059e-3, 1e-14);
  EXPECT_NEAR(Find("mu-")->CalculateAnomaly(), 1.16592059e-3, 1e-14);
  EXPECT_NEAR(Find("mu+")->CalculateAnomaly(), 1.16592059e-3, 1e-14);
  // The sign of the moment follows the charge: negative for mu-, positive for mu+.
  EXPECT_LT(Find("mu-")->GetPDGMagneticMoment(), 0.0);
  EXPECT_GT(Find("mu+")->GetPDGMagneticMoment(), 0.0);
  // For the proton, the anomaly is the total moment in nuclear magnetons minus the Dirac value 1.
  EXPECT_NEAR(Find("proton")->CalculateAnomaly(), 2.79284734463 - 1.0, 1e-12);
  // The nuclear magneton is e hbar c^2 / 2 m_p, built from the PDG proton mass in toolkit units.
  // It is used to express the neutron moment in mu_N.
  const G4double nuclearMagneton = eplus * hbar_Planck * c_squared / (2 * 938.27208816 * MeV);
  EXPECT_NEAR(Find("neutron")->GetPDGMagneticMoment() / nuclearMagneton, -1.91304273, 1e-12);
  EXPECT_EQ(Find("neutron")->CalculateAnomaly(), 0.0);  // neutral: no Dirac moment to compare
  EXPECT_EQ(Find("pi+")->GetPDGMagneticMoment(), 0.0);
}

// The integer getters hold twice the quantum number. So iIsospin 2 for pi+ means I = 1, while the
// non-i getters return the value itself, e.g. 0.5 for the proton.
TEST_F(ParticleDefinitionTest, ParitiesIsospinsAndSubTypes) {
  const G4ParticleDefinition* piPlus = Find("pi+");
  EXPECT_EQ(piPlus->GetPDGiParity(), -1);
  EXPECT_EQ(piPlus->GetPDGiIsospin(), 2);
  EXPECT_EQ(piPlus->GetPDGiIsospin3(), 2);
  EXPECT_EQ(Find("pi-")->GetPDGIsospin3(), -1.0);
  EXPECT_EQ(piPlus->GetPDGiGParity(), -1);
  EXPECT_EQ(piPlus->GetParticleSubType(), "pi");
  EXPECT_EQ(Find("pi0")->GetPDGiConjugation(), +1);
  EXPECT_EQ(Find("gamma")->GetPDGiConjugation(), -1);
  EXPECT_EQ(Find("gamma")->GetParticleSubType(), "photon");
  EXPECT_EQ(Find("proton")->GetPDGIsospin(), 0.5);
  EXPECT_EQ(Find("neutron")->GetPDGIsospin3(), -0.5);
  EXPECT_EQ(Find("anti_nu_mu")->GetParticleSubType(), "mu");
  EXPECT_EQ(Find("e+")->GetParticleSubType(), "e");
}

// A particle should decay if its name is mu+ or mu-, or starts with "pi"; rfind at position 0 is a
// prefix test. That covers pi+, pi- and pi0, while the neutron must have no decay table despite
// its lifetime.
TEST_F(ParticleDefinitionTest, OnlyPionsAndMuonsCarryDecayTables) {
  for (const Expected& e : kParticles) {
    const std::string name = e.name;
    const G4bool decays = name == "mu+" || name == "mu-" || name.rfind("pi", 0) == 0;
    EXPECT_EQ(Find(e.name)->GetDecayTable() != nullptr, decays) << name;
  }
}

// Every accessor of G4MuonPlus must return the single instance registered in the table. A second
// DefineAllParticles call must leave the entry count unchanged.
TEST_F(ParticleDefinitionTest, AccessorsReturnTheOneRegisteredInstance) {
  G4MuonPlus* muon = G4MuonPlus::Definition();
  EXPECT_EQ(G4MuonPlus::MuonPlus(), muon);
  EXPECT_EQ(G4MuonPlus::MuonPlusDefinition(), muon);
  EXPECT_EQ(Find("mu+"), muon);
  EXPECT_EQ(muon->GetParticleTable(), G4ParticleTable::GetParticleTable());
  EXPECT_EQ(muon->GetProcessManager(), nullptr);
  const G4int entries = G4ParticleTable::GetParticleTable()->entries();
  DefineAllParticles();
  EXPECT_EQ(G4ParticleTable::GetParticleTable()->entries(), entries);
}

// DumpTable output is captured from cout and searched for the header lines, the lifetime and both
// pi+ decay channels.
TEST_F(ParticleDefinitionTest, DumpTableListsPropertiesAndDecayTable) {
  CoutCapture capture;
  Find("pi+")->DumpTable();
  const std::string& out = capture.Out();
  for (const char* text :
       {" Particle Name : pi+", " PDG particle code : 211 [PDG anti-particle code: -211]",
        " Lifetime [nsec] : 26.033", "G4DecayTable:  pi+", "mu+ nu_mu", "e+ nu_e"}) {
    // On failure, the missing text and the whole captured output are printed.
    EXPECT_NE(out.find(text), std::string::npos) << text << "\nin:\n" << out;
  }
}

// DefineAllParticles runs first so that "e-" is already registered. The death test runs the
// construction in a child process. (.|\n)* lets the regex span lines, because '.' does not match a
// newline.
TEST(ParticleDefinitionDeathTest, DuplicateNameIsFatal) {
  DefineAllParticles();
  EXPECT_DEATH(new G4ParticleDefinition("e-", 1.0, 0.0, 0.0, 1, 0, 0, 0, 0, 0, "lepton", 1, 0, 11,
                                        true, -1.0, nullptr),
               "PART102(.|\n)*\"e-\" is already defined");
}

// A negative mass must abort with code PART101 and the particle's name in the message.
TEST(ParticleDefinitionDeathTest, NegativeMassIsFatal) {
  EXPECT_DEATH(new G4ParticleDefinition("tachyon", -1.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, "test", 0, 0,
                                        0, true, -1.0, nullptr),
               "PART101(.|\n)*\"tachyon\"");
}

}  // namespace
