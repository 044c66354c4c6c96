// G4DecayTable and the standard decay tables of pi+, pi-, pi0, mu+ and mu-: order by branching
// ratio, selection by branching ratio (pi+ -> e+ nu_e at PDG 2024's 1.230e-4), channels
// closed at a low parent mass.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AllParticles.hh"
#include "G4DecayTable.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "support/CoutCapture.hh"

namespace {

// Returns the decay table attached to the named particle's definition.
G4DecayTable* TableOf(const char* name) {
  return G4ParticleTable::GetParticleTable()->FindParticle(name)->GetDecayTable();
}

class DecayTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
};

TEST_F(DecayTableTest, StandardTables) {
  // Per parent: the channel count, plus the kinematics name, branching ratio and daughter names of
  // channel 0.
  const struct {
    const char* parent;
    G4int entries;
    const char* kinematics;
    G4double br;
    const char* daughters;  // of channel 0
  } cases[] = {{"pi+", 2, "Phase Space", 0.999877, "mu+ nu_mu"},
               {"pi-", 2, "Phase Space", 0.999877, "mu- anti_nu_mu"},
               {"pi0", 1, "Phase Space", 0.98823, "gamma gamma"},
               {"mu+", 1, "Muon Decay", 1.0, "e+ nu_e anti_nu_mu"},
               {"mu-", 1, "Muon Decay", 1.0, "e- anti_nu_e nu_mu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parent);
    G4DecayTable* table = TableOf(c.parent);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries(), c.entries);
    G4VDecayChannel* channel = table->GetDecayChannel(0);
    // operator[] and GetDecayChannel give the same channel.
    EXPECT_EQ((*table)[0], channel);
    EXPECT_EQ(channel->GetKinematicsName(), c.kinematics);
    // Branching ratios are compared exactly against the values the standard tables use.
    EXPECT_EQ(channel->GetBR(), c.br);
    EXPECT_EQ(channel->GetParentName(), c.parent);
    std::string daughters;
    for (G4int i = 0; i < channel->GetNumberOfDaughters(); ++i) {
      // Joins the daughter names with single spaces so they can be compared as one string.
      daughters += (i > 0 ? " " : "") + channel->GetDaughterName(i);
    }
    EXPECT_EQ(daughters, c.daughters);
    // Indices past the last entry or below zero give null.
    EXPECT_EQ(table->GetDecayChannel(c.entries), nullptr);
    EXPECT_EQ(table->GetDecayChannel(-1), nullptr);
  }
  // Channel 1 of pi- is the electronic mode; together with 0.999877 the two ratios sum to 1.
  G4VDecayChannel* rare = TableOf("pi-")->GetDecayChannel(1);
  EXPECT_EQ(rare->GetBR(), 1.230e-4);
  EXPECT_EQ(rare->GetDaughterName(0), "e-");
  EXPECT_EQ(rare->GetDaughterName(1), "anti_nu_e");
}

TEST_F(DecayTableTest, InsertKeepsDecreasingBranchingRatioAndInsertionOrderOfTies) {
  G4DecayTable table;
  // Expected order by decreasing ratio: 0.6 (made[1]), then 0.2 (made[3]), then the two 0.1
  // channels in insertion order, made[0] before made[2].
  const G4double brs[] = {0.1, 0.6, 0.1, 0.2};
  G4VDecayChannel* made[4];
  for (G4int i = 0; i < 4; ++i) {
    made[i] = new G4PhaseSpaceDecayChannel("pi0", brs[i], 2, "gamma", "gamma");
    table.Insert(made[i]);
  }
  ASSERT_EQ(table.entries(), 4);
  EXPECT_EQ(table.GetDecayChannel(0), made[1]);
  EXPECT_EQ(table.GetDecayChannel(1), made[3]);
  EXPECT_EQ(table.GetDecayChannel(2), made[0]);
  EXPECT_EQ(table.GetDecayChannel(3), made[2]);
}

TEST_F(DecayTableTest, SelectsPionToElectronAtItsBranchingRatio) {
  SeedRandom(20240801);
  G4DecayTable* table = TableOf("pi+");
  // With the seed above, this count is the same on every run.
  constexpr G4int kDraws = 10000000;
  G4int electronic = 0;
  for (G4int i = 0; i < kDraws; ++i) {
    if (table->SelectADecayChannel()->GetDaughterName(0) == "e+") ++electronic;
  }
  // Expected 1230 of 1e7, Poisson sigma 35: accept within 4 sigma (2.8 %).
  const G4double expected = 1.230e-4 * kDraws;
  EXPECT_NEAR(electronic, expected, 4.0 * std::sqrt(expected));
}

TEST_F(DecayTableTest, ChannelsClosedAtLowParentMassAreNotSelected) {
  G4DecayTable* table = TableOf("pi+");
  // Below m_mu only pi+ -> e+ nu_e is open.
  for (G4int i = 0; i < 100; ++i) {
    // 100 MeV is below the muon mass of 105.66 MeV, so only the channel with the 0.511 MeV
    // positron can open.
    EXPECT_EQ(table->SelectADecayChannel(100.0 * MeV)->GetDaughterName(0), "e+");
  }
  CoutCapture capture;
  // At 0.1 MeV even the positron mode is closed, so selection gives null and the message names the
  // parent and the mass.
  EXPECT_EQ(table->SelectADecayChannel(0.1 * MeV), nullptr);
  EXPECT_NE(capture.Out().find("no decay channel of pi+ is open at mass 0.1 MeV"),
            std::string::npos);
  G4DecayTable empty;
  // An empty table also gives null.
  EXPECT_EQ(empty.SelectADecayChannel(), nullptr);
}

TEST_F(DecayTableTest, DumpInfoListsChannelsInOrder) {
  CoutCapture capture;
  TableOf("pi+")->DumpInfo();
  const std::string& out = capture.Out();
  EXPECT_NE(out.find("G4DecayTable:  pi+"), std::string::npos);
  const auto first = out.find("0:  BR:  0.999877");
  // The second channel's 1.230e-4 is printed as 0.000123, and it must appear after channel 0.
  const auto second = out.find("1:  BR:  0.000123");
  EXPECT_NE(first, std::string::npos) << out;
  EXPECT_NE(second, std::string::npos) << out;
  EXPECT_LT(first, second);
}

TEST(DecayTableDeathTest, ChannelOfAnotherParentIsFatal) {
  // The particles are defined again here because death-test suites run before the fixture's suite
  // setup.
  DefineAllParticles();
  G4DecayTable table;
  table.Insert(new G4PhaseSpaceDecayChannel("pi+", 0.9, 2, "mu+", "nu_mu"));
  // Every channel must share the parent of the first one inserted, so a pi- channel in a pi+ table
  // is fatal under PART401.
  EXPECT_DEATH(table.Insert(new G4PhaseSpaceDecayChannel("pi-", 0.1, 2, "mu-", "anti_nu_mu")),
               "PART401(.|\n)*parent \"pi-\" cannot join the decay table of \"pi\\+\"");
}

}  // namespace
