// The table of nuclei: names, PDG codes and masses of the nuclei made on demand, the light
// ions with classes of their own, and the mass table against AME 2020 values.

#include <gtest/gtest.h>

#include "G4Alpha.hh"
#include "G4Deuteron.hh"
#include "G4IonConstructor.hh"
#include "G4IonTable.hh"
#include "G4Ions.hh"
#include "G4Neutron.hh"
#include "G4NucleiProperties.hh"
#include "G4ParticleTable.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"

namespace {

class IonTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { G4IonConstructor::ConstructParticle(); }
  G4IonTable* table = G4ParticleTable::GetParticleTable()->GetIonTable();
};

TEST_F(IonTableTest, MakesGroundAndExcitedNucleiOnDemandOnce) {
  G4ParticleDefinition* carbon = table->GetIon(6, 12);
  ASSERT_NE(carbon, nullptr);
  EXPECT_EQ(carbon->GetParticleName(), "C12");
  EXPECT_EQ(carbon->GetPDGEncoding(), 1000060120);
  EXPECT_EQ(carbon->GetAtomicNumber(), 6);
  EXPECT_EQ(carbon->GetAtomicMass(), 12);
  EXPECT_TRUE(carbon->IsGeneralIon());
  EXPECT_DOUBLE_EQ(carbon->GetPDGCharge(), 6. * eplus);
  EXPECT_EQ(table->GetIon(6, 12, 0.0), carbon);
  EXPECT_EQ(G4ParticleTable::GetParticleTable()->FindParticle(1000060120), carbon);

  G4ParticleDefinition* excited = table->GetIon(6, 12, 4438.9 * keV);
  ASSERT_NE(excited, nullptr);
  EXPECT_EQ(excited->GetParticleName(), "C12[4438.900]");
  EXPECT_EQ(excited->GetPDGEncoding(), 1000060129);
  EXPECT_NEAR(excited->GetPDGMass() - carbon->GetPDGMass(), 4438.9 * keV, 1e-9 * MeV);
  EXPECT_NEAR(static_cast<G4Ions*>(excited)->GetExcitationEnergy(), 4438.9 * keV, 1e-9 * MeV);
  // Within the 2 keV level tolerance it is the same state.
  EXPECT_EQ(table->GetIon(6, 12, 4439.5 * keV), excited);
}

TEST_F(IonTableTest, LightNucleiAreTheirOwnClassesAndImpossibleOnesAreRefused) {
  EXPECT_EQ(table->GetIon(1, 1), G4Proton::Proton());
  EXPECT_EQ(table->GetIon(1, 2), G4Deuteron::Deuteron());
  EXPECT_EQ(table->GetIon(2, 4), G4Alpha::Alpha());
  EXPECT_FALSE(G4Alpha::Alpha()->IsGeneralIon());
  EXPECT_EQ(G4Alpha::Alpha()->GetAtomicNumber(), 2);
  EXPECT_EQ(table->GetIon(7, 5), nullptr);  // Z > A
  EXPECT_EQ(table->GetIon(0, 2), nullptr);  // no protons
  EXPECT_EQ(table->GetIon(6, 12, -1.0 * MeV), nullptr);
}

TEST_F(IonTableTest, MassesFollowTheAtomicMassEvaluation) {
  // Deuteron binding 2.224566 MeV; 12C nucleus: 12 u less six electrons and their binding,
  // 11174.864 MeV (AME 2020, CODATA 2018).
  const G4double mp = G4Proton::Proton()->GetPDGMass();
  const G4double mn = G4Neutron::Neutron()->GetPDGMass();
  EXPECT_NEAR(mp + mn - G4NucleiProperties::GetNuclearMass(2, 1), 2.224566 * MeV, 2e-6 * MeV);
  EXPECT_NEAR(G4NucleiProperties::GetNuclearMass(12, 6), 11174.864 * MeV, 1e-3 * MeV);
  EXPECT_TRUE(G4NucleiProperties::IsInStableTable(127, 53));
  // Off the table the liquid drop is matched to the last tabulated isotope: the neutron
  // separation energy stays positive and of nuclear size.
  EXPECT_FALSE(G4NucleiProperties::IsInStableTable(40, 6));
  const G4double separation = G4NucleiProperties::GetNuclearMass(139, 53) + mn -
                              G4NucleiProperties::GetNuclearMass(140, 53);
  EXPECT_GT(separation, 0.);
  EXPECT_LT(separation, 10. * MeV);
}

}  // namespace
