// G4VDecayChannel: names, lazy lookup of definitions, branching ratio and daughter checks,
// parent mass, polarisation, the Breit-Wigner DynamicalMass, and what a derived channel such
// as an application's own muon decay channel relies on.

#include <gtest/gtest.h>

#include <string>

#include "AllParticles.hh"
#include "G4DecayProducts.hh"
#include "G4MuonDecayChannel.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "support/CoutCapture.hh"

namespace {

// A channel built the way application channels are: base constructor with a kinematics name,
// then SetBR, SetParent, SetNumberOfDaughters and SetDaughter; DecayIt uses the protected
// definitions.
class TwoPhotonChannel : public G4VDecayChannel {
 public:
  // Verbose level 0 is passed to the base; the first test reads it back.
  explicit TwoPhotonChannel(const G4String& parent) : G4VDecayChannel("Test Decay", 0) {
    SetBR(0.25);
    SetParent(parent);
    SetNumberOfDaughters(2);
    SetDaughter(0, "gamma");
    // The second daughter is set through the definition overload, so both SetDaughter forms are
    // exercised.
    SetDaughter(1, G4ParticleTable::GetParticleTable()->FindParticle("gamma"));
  }
  G4DecayProducts* DecayIt(G4double) override {
    // These fill G4MT_parent, G4MT_daughters and their masses from the stored names; DecayIt must
    // call them before reading those members.
    CheckAndFillParent();
    CheckAndFillDaughters();
    // The parent is at rest, with zero kinetic energy.
    auto* products = new G4DecayProducts(G4DynamicParticle(G4MT_parent, G4ThreeVector(), 0.0));
    // Each photon carries half the parent mass, back to back along z: for pi0 each gets 67.4884
    // MeV, and the momenta cancel.
    const G4double e = 0.5 * G4MT_parent_mass;
    products->PushProducts(new G4DynamicParticle(G4MT_daughters[0], G4ThreeVector(0, 0, e)));
    products->PushProducts(new G4DynamicParticle(G4MT_daughters[1], G4ThreeVector(0, 0, -e)));
    return products;
  }
  using G4VDecayChannel::DynamicalMass;
};

class DecayChannelTest : public ::testing::Test {
 protected:
  // Runs once before the suite's tests, so every particle name used below can be resolved.
  static void SetUpTestSuite() { DefineAllParticles(); }
};

TEST_F(DecayChannelTest, DerivedChannelSeesNamesDefinitionsAndMasses) {
  TwoPhotonChannel channel("pi0");
  EXPECT_EQ(channel.GetKinematicsName(), "Test Decay");
  EXPECT_EQ(channel.GetBR(), 0.25);
  EXPECT_EQ(channel.GetParentName(), "pi0");
  EXPECT_EQ(channel.GetNumberOfDaughters(), 2);
  EXPECT_EQ(channel.GetDaughterName(1), "gamma");
  EXPECT_EQ(channel.GetVerboseLevel(), 0);
  G4ParticleTable* table = G4ParticleTable::GetParticleTable();
  EXPECT_EQ(channel.GetParent(), table->FindParticle("pi0"));
  EXPECT_EQ(channel.GetDaughter(0), table->FindParticle("gamma"));
  // The parent mass comes from the pi0 definition and must equal its PDG value exactly.
  EXPECT_EQ(channel.GetParentMass(), 134.9768 * MeV);
  EXPECT_EQ(channel.GetDaughterMass(1), 0.0);

  // This DecayIt ignores its argument and uses the definition's mass.
  G4DecayProducts* products = channel.DecayIt(-1.0);
  EXPECT_EQ(products->entries(), 2);
  // The two photons' energies and momenta add up to the resting parent, which the check requires.
  EXPECT_TRUE(products->IsChecked());
  delete products;
}

TEST_F(DecayChannelTest, DaughtersAreLookedUpOnlyWhenNeeded) {
  // The daughter need not exist when the channel is built, only when it decays.
  G4PhaseSpaceDecayChannel channel("mu+", 1.0, 2, "e+", "nu_late");
  EXPECT_EQ(channel.GetDaughterName(1), "nu_late");
  // While no definition named nu_late exists, the mass lookup gives 0 instead of failing.
  EXPECT_EQ(channel.GetDaughterMass(1), 0.0);
  // Constructing a G4ParticleDefinition registers it in the particle table, which makes the name
  // resolvable from here on.
  G4ParticleDefinition late("nu_late", 1.0 * MeV, 0.0, 0.0, 1, 0, 0, 0, 0, 0, "lepton", 1, 0,
                            9900016, true, 0.0, nullptr);
  EXPECT_EQ(channel.GetDaughterMass(1), 1.0 * MeV);
  // The lookup returns the newly registered object itself.
  EXPECT_EQ(channel.GetDaughter(1), &late);
}

TEST_F(DecayChannelTest, SettersReplaceWhatWasThere) {
  G4PhaseSpaceDecayChannel channel("pi+", 0.5, 2, "mu+", "nu_mu");
  EXPECT_EQ(channel.GetDaughter(0)->GetParticleName(), "mu+");
  channel.SetDaughter(0, "e+");  // discards the definitions looked up so far
  EXPECT_EQ(channel.GetDaughter(0)->GetParticleName(), "e+");
  channel.SetParent(G4ParticleTable::GetParticleTable()->FindParticle("pi-"));
  EXPECT_EQ(channel.GetParent()->GetParticleName(), "pi-");
  channel.SetNumberOfDaughters(3);
  EXPECT_EQ(channel.GetNumberOfDaughters(), 3);
  // Changing the daughter count resets every daughter name to a single space.
  EXPECT_EQ(channel.GetDaughterName(0), " ");
  channel.SetBR(0.0);
  EXPECT_EQ(channel.GetBR(), 0.0);
  channel.SetRangeMass(-1.0);  // refused
  // The refused value leaves the default of 2.5 widths in place.
  EXPECT_EQ(channel.GetRangeMass(), 2.5);
  channel.SetPolarization(G4ThreeVector(0, 0, 1));
  EXPECT_EQ(channel.GetPolarization(), G4ThreeVector(0, 0, 1));
}

TEST_F(DecayChannelTest, DaughterIndexOutOfRangeWarnsAndGivesNull) {
  G4PhaseSpaceDecayChannel channel("pi+", 0.5, 2, "mu+", "nu_mu");
  CoutCapture capture;
  // Valid indices are 0 and 1 here, so 2 and -1 both give null after a warning.
  EXPECT_EQ(channel.GetDaughter(2), nullptr);
  EXPECT_EQ(channel.GetDaughter(-1), nullptr);
  channel.SetDaughter(5, "e+");
  EXPECT_EQ(channel.GetDaughterName(2), " ");
  EXPECT_EQ(channel.GetDaughterMass(7), 0.0);
  const std::string& out = capture.Out();
  // Warnings carry the code PART302 and put the offending index in the text.
  EXPECT_NE(out.find("PART302"), std::string::npos);
  EXPECT_NE(out.find("daughter index 5 is out of range"), std::string::npos);
}

TEST_F(DecayChannelTest, OrderAndDumpInfo) {
  G4PhaseSpaceDecayChannel rare("pi+", 1.23e-4, 2, "e+", "nu_e");
  G4PhaseSpaceDecayChannel common("pi+", 0.999877, 2, "mu+", "nu_mu");
  // Channels are ordered by branching ratio, so the rarer channel sorts first.
  EXPECT_TRUE(rare < common);
  EXPECT_FALSE(common < rare);
  EXPECT_TRUE(rare == rare);
  EXPECT_TRUE(rare != common);
  CoutCapture capture;
  common.DumpInfo();
  // DumpInfo prints the BR, two spaces and the kinematics name in brackets, followed by the
  // daughter names.
  EXPECT_NE(capture.Out().find("0.999877  [Phase Space]"), std::string::npos);
  EXPECT_NE(capture.Out().find(" mu+ nu_mu"), std::string::npos);
}

TEST_F(DecayChannelTest, IsOKWithParentMassComparesWithTheDaughterMasses) {
  G4PhaseSpaceDecayChannel channel("pi+", 1.0, 2, "mu+", "nu_mu");
  const G4double muonMass = 105.6583755 * MeV;
  // The channel is open when the parent mass exceeds the daughters' total, here the muon mass plus
  // a massless nu_mu, so 1e-9 MeV either side of the muon mass flips the answer.
  EXPECT_TRUE(channel.IsOKWithParentMass(139.57039 * MeV));
  EXPECT_TRUE(channel.IsOKWithParentMass(muonMass + 1e-9 * MeV));
  EXPECT_FALSE(channel.IsOKWithParentMass(muonMass - 1e-9 * MeV));
}

TEST_F(DecayChannelTest, DynamicalMassFollowsTruncatedBreitWigner) {
  SeedRandom(4711);
  TwoPhotonChannel channel("pi0");
  const G4double pole = 770.0 * MeV;
  const G4double width = 150.0 * MeV;
  EXPECT_EQ(channel.DynamicalMass(pole, 0.0), pole);
  // Default range 2.5 widths below, at most maxDev = 1 width above.
  G4int belowPole = 0;
  G4int withinHalfWidth = 0;
  constexpr G4int kDraws = 100000;
  // In half-widths the window runs from -5 to +2, which gives the atan(5) and atan(2) terms below;
  // for a 770 MeV pole with a 150 MeV width that is 395 to 920 MeV.
  for (G4int i = 0; i < kDraws; ++i) {
    const G4double m = channel.DynamicalMass(pole, width);
    ASSERT_GE(m, pole - 2.5 * width);
    ASSERT_LE(m, pole + 1.0 * width);
    if (m < pole) ++belowPole;
    if (std::abs(m - pole) < 0.5 * width) ++withinHalfWidth;
  }
  // Breit-Wigner probabilities: P(d < 0) = atan(5) / (atan(5) + atan(2)) = 0.5537;
  // P(|d| < 1/2) = 2 atan(1) / (atan(5) + atan(2)) = 0.6333. Binomial sigma ~ 0.0016; 5 sigma.
  EXPECT_NEAR(belowPole / double(kDraws), 0.5537, 0.008);
  EXPECT_NEAR(withinHalfWidth / double(kDraws), 0.6333, 0.008);
  // A light pole with a broad width never goes negative.
  for (G4int i = 0; i < 1000; ++i) ASSERT_GE(channel.DynamicalMass(1.0 * MeV, 10.0 * MeV), 0.0);
}

TEST_F(DecayChannelTest, MuonChannelWithoutMuonParentHasNoDaughters) {
  CoutCapture capture;
  // A muon decay channel built for pi+ prints one line and has neither parent nor daughters,
  // though its kinematics name is still set.
  const G4MuonDecayChannel channel("pi+", 1.0);
  EXPECT_EQ(capture.Out(),
            "G4MuonDecayChannel:: constructor : parent particle is not muon but pi+\n");
  EXPECT_EQ(channel.GetNumberOfDaughters(), 0);
  EXPECT_EQ(channel.GetParentName(), " ");
  EXPECT_EQ(channel.GetKinematicsName(), "Muon Decay");
}

TEST(DecayChannelDeathTest, BadSetupIsFatal) {
  // gtest runs death-test suites before the others, so the fixture's setup may not have run yet,
  // and the particles are defined here instead.
  DefineAllParticles();
  // A branching ratio above 1 is fatal at construction under PART304, and the message names the
  // channel and the parent.
  EXPECT_DEATH(G4PhaseSpaceDecayChannel("pi+", 1.5, 2, "mu+", "nu_mu"),
               "PART304(.|\n)*branching ratio 1.5 of channel \"Phase Space\" of pi\\+");
  // Zero daughters (PART303) and six daughters (PART301) are both fatal at construction.
  EXPECT_DEATH(G4PhaseSpaceDecayChannel("pi+", 0.5, 0, "mu+"), "PART303");
  EXPECT_DEATH(G4PhaseSpaceDecayChannel("pi+", 0.5, 6, "mu+"), "PART301(.|\n)*6 daughters");
  // An unknown daughter name is fatal only once DecayIt resolves it, under PART307.
  EXPECT_DEATH(G4PhaseSpaceDecayChannel("pi+", 1.0, 2, "mu+", "nu_sterile").DecayIt(),
               "PART307(.|\n)*\"nu_sterile\"");
  // For tau+ the failure comes at DecayIt under PART305, and the message names the parent.
  EXPECT_DEATH(G4PhaseSpaceDecayChannel("tau+", 1.0, 2, "mu+", "nu_mu").DecayIt(),
               "PART305(.|\n)*parent particle \"tau\\+\"");
}

}  // namespace
