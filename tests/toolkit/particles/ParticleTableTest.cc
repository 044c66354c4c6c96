// G4ParticleTable: lookups by name and PDG code, anti-particles, the iterator, registration and
// removal of user definitions, and definitions that share an encoding.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "AllParticles.hh"
#include "G4Electron.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "support/CoutCapture.hh"

namespace {

// Shorthand for the particle table singleton used by every test here.
G4ParticleTable* Table() {
  return G4ParticleTable::GetParticleTable();
}

// A user-defined particle, like the heavy neutrino an application adds.
std::unique_ptr<G4ParticleDefinition> MakeUserParticle(const G4String& name, G4int encoding) {
  // Constructing the definition registers it in the table under name and encoding. It is unstable,
  // 60 MeV, 0.01 ns, subtype "mu", and destroying it through the unique_ptr removes it again, as
  // UserDefinitionRegistersAndLeavesWithItsDestruction checks.
  return std::make_unique<G4ParticleDefinition>(name, 60.0 * MeV, 0.0, 0.0, 1, 0, 0, 0, 0, 0,
                                                "lepton", -1, 0, encoding, false, 0.01 * ns,
                                                nullptr, false, "mu");
}

// Defines the bundled particles once for the whole suite.
class ParticleTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
};

// For each case, the lookups by name, by PDG code and by pointer must all give one and the same
// pointer. contains must accept both the pointer and the name.
TEST_F(ParticleTableTest, FindsEveryParticleByNameAndCode) {
  const struct {
    const char* name;
    G4int code;
  } cases[] = {{"e-", 11},     {"e+", -11},          {"mu-", 13},      {"mu+", -13},
               {"pi+", 211},   {"pi-", -211},        {"pi0", 111},     {"gamma", 22},
               {"nu_e", 12},   {"anti_nu_e", -12},   {"nu_mu", 14},    {"anti_nu_mu", -14},
               {"nu_tau", 16}, {"anti_nu_tau", -16}, {"proton", 2212}, {"neutron", 2112}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    G4ParticleDefinition* byName = Table()->FindParticle(c.name);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(Table()->FindParticle(c.code), byName);
    // The cast selects the pointer overload of FindParticle rather than the name or code
    // overloads.
    EXPECT_EQ(Table()->FindParticle(static_cast<const G4ParticleDefinition*>(byName)), byName);
    EXPECT_TRUE(Table()->contains(byName));
    EXPECT_TRUE(Table()->contains(G4String(c.name)));
  }
  // The geantinos are found only by name, since a lookup of code 0 gives null.
  EXPECT_NE(Table()->FindParticle("geantino"), nullptr);
  EXPECT_NE(Table()->FindParticle("chargedgeantino"), nullptr);
}

TEST_F(ParticleTableTest, UnknownNamesAndCodesGiveNull) {
  EXPECT_EQ(Table()->FindParticle("nu_sterile"), nullptr);
  EXPECT_EQ(Table()->FindParticle(0), nullptr);  // both geantinos have code 0
  EXPECT_EQ(Table()->FindParticle(-2212), nullptr);
  EXPECT_FALSE(Table()->contains(G4String("tau-")));
  EXPECT_FALSE(Table()->contains(static_cast<const G4ParticleDefinition*>(nullptr)));
  // Indices on either side of the range [0, entries) give null, and an out-of-range name gives the
  // empty string.
  EXPECT_EQ(Table()->GetParticle(-1), nullptr);
  EXPECT_EQ(Table()->GetParticle(Table()->entries()), nullptr);
  EXPECT_EQ(Table()->GetParticleName(Table()->entries()), "");
}

// pi0 and gamma are their own anti-particles. Proton, neutron and geantino have no anti-particle
// registered, so both lookups must give null.
TEST_F(ParticleTableTest, AntiParticles) {
  const struct {
    const char* particle;
    const char* anti;  // nullptr: no anti-particle defined in this toolkit
  } cases[] = {{"e-", "e+"},
               {"e+", "e-"},
               {"mu-", "mu+"},
               {"mu+", "mu-"},
               {"pi+", "pi-"},
               {"pi-", "pi+"},
               {"pi0", "pi0"},
               {"gamma", "gamma"},
               {"nu_e", "anti_nu_e"},
               {"anti_nu_mu", "nu_mu"},
               {"nu_tau", "anti_nu_tau"},
               {"proton", nullptr},
               {"neutron", nullptr},
               {"geantino", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.particle);
    const G4ParticleDefinition* expected =
        c.anti != nullptr ? Table()->FindParticle(c.anti) : nullptr;
    // The name overload and the pointer overload must agree.
    EXPECT_EQ(Table()->FindAntiParticle(G4String(c.particle)), expected);
    EXPECT_EQ(Table()->FindAntiParticle(Table()->FindParticle(c.particle)), expected);
  }
  EXPECT_EQ(Table()->FindAntiParticle(11), Table()->FindParticle("e+"));
  // The encoding is still -2212 though no definition holds that code, so FindParticle(-2212) gives
  // null.
  EXPECT_EQ(Table()->FindParticle("proton")->GetAntiPDGEncoding(), -2212);
  EXPECT_EQ(Table()->FindParticle("pi0")->GetAntiPDGEncoding(), 111);
}

// On the first pass each name must be strictly greater than the previous one. The empty string
// sorts before any name, so this shows name order and no repeats.
TEST_F(ParticleTableTest, IteratorVisitsEveryParticleOnceInNameOrder) {
  G4ParticleTable::G4PTblDicIterator* iterator = Table()->GetIterator();
  std::set<std::string> seen;
  std::string previous;
  G4int count = 0;
  // The second pass, after reset, must walk the same sequence, since GetParticle(count) must match
  // at each step of both passes.
  for (G4int pass = 0; pass < 2; ++pass) {  // reset() starts a fresh walk
    iterator->reset();
    count = 0;
    // operator() advances the iterator and returns false once it is past the last entry.
    while ((*iterator)()) {
      const G4ParticleDefinition* particle = iterator->value();
      if (pass == 0) {
        EXPECT_LT(previous, particle->GetParticleName());
        previous = particle->GetParticleName();
        seen.insert(previous);
      }
      EXPECT_EQ(Table()->GetParticle(count), particle);
      ++count;
    }
    EXPECT_FALSE((*iterator)());  // stays exhausted
  }
  EXPECT_EQ(count, Table()->entries());
  EXPECT_EQ(Table()->size(), Table()->entries());
  EXPECT_EQ(static_cast<G4int>(seen.size()), count);
  EXPECT_GE(count, 18);
}

// The entry count rises by one while the definition lives. Once it is destroyed, neither its name
// nor its code is found any more.
TEST_F(ParticleTableTest, UserDefinitionRegistersAndLeavesWithItsDestruction) {
  const G4int before = Table()->entries();
  auto particle = MakeUserParticle("nu_test", 9900014);
  EXPECT_EQ(Table()->entries(), before + 1);
  EXPECT_EQ(Table()->FindParticle("nu_test"), particle.get());
  EXPECT_EQ(Table()->FindParticle(9900014), particle.get());
  // With no anti code given, the anti encoding is the negated code: 9900014 gives -9900014.
  EXPECT_EQ(particle->GetAntiPDGEncoding(), -9900014);
  particle.reset();
  EXPECT_EQ(Table()->entries(), before);
  EXPECT_EQ(Table()->FindParticle("nu_test"), nullptr);
  EXPECT_EQ(Table()->FindParticle(9900014), nullptr);
}

// A later definition with a code already in use does not take that code over. Lookup by -14 keeps
// giving anti_nu_mu, both during and after the heavy neutrino's lifetime.
TEST_F(ParticleTableTest, SharedEncodingStaysWithTheFirstDefinition) {
  // A heavy neutrino defined with the anti_nu_mu code -14 must not hide anti_nu_mu.
  G4ParticleDefinition* antiNuMu = Table()->FindParticle("anti_nu_mu");
  {
    auto heavy = MakeUserParticle("nu_heavy_test", -14);
    EXPECT_EQ(Table()->FindParticle(-14), antiNuMu);
    EXPECT_EQ(Table()->FindParticle("nu_heavy_test"), heavy.get());
  }
  EXPECT_EQ(Table()->FindParticle(-14), antiNuMu);

  // Removing the holder of a shared code hands it to the other definition.
  auto first = MakeUserParticle("shared_a", 9900100);
  // This definition shares code 9900100 with first, which registered it earlier and so holds it.
  auto second = MakeUserParticle("shared_b", 9900100);
  EXPECT_EQ(Table()->FindParticle(9900100), first.get());
  first.reset();
  // Once the holder is gone, lookup by the shared code falls to the remaining definition.
  EXPECT_EQ(Table()->FindParticle(9900100), second.get());
}

// Remove returns the removed definition, and null if it is not in the table. Insert returns the
// inserted definition; a repeat Insert of a taken name returns the existing holder, here the same
// pointer.
TEST_F(ParticleTableTest, InsertAndRemoveReportWhatHappened) {
  auto particle = MakeUserParticle("nu_insert_test", 9900200);
  EXPECT_EQ(Table()->Remove(particle.get()), particle.get());
  EXPECT_EQ(Table()->Remove(particle.get()), nullptr);
  EXPECT_EQ(Table()->Insert(particle.get()), particle.get());
  EXPECT_TRUE(Table()->contains(particle.get()));
  // A name already taken returns the definition that holds it.
  EXPECT_EQ(Table()->Insert(particle.get()), particle.get());
}

// With a name, DumpTable prints that one particle only. An unknown name prints a "does not exist"
// message, and no argument prints every particle.
TEST_F(ParticleTableTest, DumpTableOfOneOrUnknownParticle) {
  CoutCapture capture;
  Table()->DumpTable("gamma");
  EXPECT_NE(capture.Out().find(" Particle Name : gamma"), std::string::npos);
  EXPECT_EQ(capture.Out().find(" Particle Name : e-"), std::string::npos);
  // Clear empties the capture, so the next find sees only the new output.
  capture.Clear();
  Table()->DumpTable("tau-");
  EXPECT_NE(capture.Out().find("tau- does not exist in ParticleTable"), std::string::npos);
  capture.Clear();
  Table()->DumpTable();
  EXPECT_NE(capture.Out().find(" Particle Name : nu_tau"), std::string::npos);
}

// An empty subclass, used only as the type whose name the instance lookup is told to expect.
class ForeignElectron : public G4ParticleDefinition {};

// G4Electron::Definition registers "e-" first. Asking DefinitionInstance for "e-" as a
// ForeignElectron must then abort with PART103.
TEST(ParticleTableDeathTest, NameHeldByAnotherClassIsFatal) {
  G4Electron::Definition();
  ForeignElectron* instance = nullptr;
  EXPECT_DEATH(detail::DefinitionInstance(instance, "e-", "ForeignElectron",
                                          [] { return static_cast<ForeignElectron*>(nullptr); }),
               "PART103(.|\n)*not a ForeignElectron");
}

}  // namespace
