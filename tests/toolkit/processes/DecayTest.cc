// G4Decay on its own: a decay time assigned in advance sets the decay length (in flight) or
// time (at rest), and the products of a decay in flight carry the parent's energy and momentum
// from the parent's place and time.

#include <gtest/gtest.h>

#include "G4Decay.hh"
#include "G4DynamicParticle.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4PhysicalConstants.hh"
#include "G4PionPlus.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4VParticleChange.hh"

namespace {

class DecayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G4LeptonConstructor::ConstructParticle();
    G4MesonConstructor::ConstructParticle();
  }
  G4Decay decay;
};

TEST_F(DecayTest, AnAssignedDecayTimeSetsTheDecayLengthAndTime) {
  auto* pion = new G4DynamicParticle(G4PionPlus::Definition(), G4ThreeVector(0, 0, 1), 100. * MeV);
  pion->SetPreAssignedDecayProperTime(10. * ns);
  G4Track track(pion, 5. * ns, G4ThreeVector(1., 2., 3.));
  track.SetProperTime(4. * ns);
  G4ForceCondition condition = InActivated;
  const G4double betaGamma = pion->GetTotalMomentum() / pion->GetMass();
  EXPECT_NEAR(decay.PostStepGetPhysicalInteractionLength(track, -1., &condition),
              c_light * 6. * ns * betaGamma, 1e-9 * mm);
  EXPECT_EQ(condition, NotForced);
  EXPECT_DOUBLE_EQ(decay.GetRemainderLifeTime(), 6. * ns);

  pion->SetKineticEnergy(0.);
  EXPECT_DOUBLE_EQ(decay.AtRestGetPhysicalInteractionLength(track, &condition), 6. * ns);
}

TEST_F(DecayTest, ProductsOfADecayInFlightConserveEnergyAndMomentum) {
  auto* pion =
      new G4DynamicParticle(G4PionPlus::Definition(), G4ThreeVector(0.6, 0, 0.8), 250. * MeV);
  G4Track track(pion, 7. * ns, G4ThreeVector(1., 2., 3.));
  G4Step step;
  decay.StartTracking(&track);
  G4VParticleChange* change = decay.PostStepDoIt(track, step);
  ASSERT_EQ(change->GetNumberOfSecondaries(), 2);
  EXPECT_EQ(change->GetTrackStatus(), fStopAndKill);
  G4double energy = 0.;
  G4ThreeVector momentum;
  for (G4int i = 0; i < 2; ++i) {
    const G4Track* product = change->GetSecondary(i);
    energy += product->GetTotalEnergy();
    momentum += product->GetMomentum();
    EXPECT_EQ(product->GetPosition(), track.GetPosition());
    EXPECT_DOUBLE_EQ(product->GetGlobalTime(), 7. * ns);
  }
  EXPECT_NEAR(energy, pion->GetTotalEnergy(), 1e-9 * MeV);
  EXPECT_NEAR((momentum - pion->GetMomentum()).mag(), 0., 1e-9 * MeV);
  // The stepping manager would take the secondaries; here they are deleted.
  for (G4int i = 0; i < 2; ++i) delete change->GetSecondary(i);
  change->Clear();
}

}  // namespace
