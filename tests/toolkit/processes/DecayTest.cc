// G4Decay on its own: a decay time assigned in advance sets the decay length (in flight) or
// time (at rest), and the products of a decay in flight carry the parent's energy and momentum
// from the parent's place and time. G4PionDecayMakeSpin gives the charged lepton of a two-body
// pion decay its V-A helicity.

#include <gtest/gtest.h>

#include <vector>

#include "G4Decay.hh"
#include "G4DynamicParticle.hh"
#include "G4LeptonConstructor.hh"
#include "G4LorentzVector.hh"
#include "G4MesonConstructor.hh"
#include "G4PhysicalConstants.hh"
#include "G4PionDecayMakeSpin.hh"
#include "G4PionMinus.hh"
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

// The lepton's spin in its rest frame, with the direction of its momentum in the pion frame.
struct LeptonSpin {
  G4ThreeVector spin, labDirection;
  G4double cosThetaInPionFrame;
  G4double charge;
};

std::vector<LeptonSpin> DecayManyPions(G4ParticleDefinition* pion, G4double kineticEnergy,
                                       G4int decays) {
  G4PionDecayMakeSpin decay;
  std::vector<LeptonSpin> leptons;
  for (G4int n = 0; n < decays; ++n) {
    auto* parent = new G4DynamicParticle(pion, G4ThreeVector(0, 0, 1), kineticEnergy);
    const G4LorentzVector parent4 = parent->Get4Momentum();
    G4Track track(parent, 0., G4ThreeVector());
    G4Step step;
    decay.StartTracking(&track);
    G4VParticleChange* change = nullptr;
    if (kineticEnergy == 0.) {
      track.SetTrackStatus(fStopButAlive);
      change = decay.AtRestDoIt(track, step);
    } else {
      change = decay.PostStepDoIt(track, step);
    }
    for (G4int i = 0; i < change->GetNumberOfSecondaries(); ++i) {
      G4Track* product = change->GetSecondary(i);
      const G4double charge = product->GetDefinition()->GetPDGCharge();
      if (charge != 0.) {
        G4LorentzVector inPionFrame(product->GetMomentum(), product->GetTotalEnergy());
        inPionFrame.boost(-parent4.boostVector());
        leptons.push_back({product->GetPolarization(), product->GetMomentumDirection(),
                           inPionFrame.vect().cosTheta(), charge});
      } else {
        EXPECT_EQ(product->GetPolarization().mag2(), 0.);
      }
      delete product;
    }
    change->Clear();
  }
  return leptons;
}

TEST_F(DecayTest, PionDecayGivesTheChargedLeptonItsVMinusAHelicity) {
  // At rest: mu+ (and e+) spin against its momentum, mu- (e-) along it.
  for (G4ParticleDefinition* pion :
       {static_cast<G4ParticleDefinition*>(G4PionPlus::Definition()),
        static_cast<G4ParticleDefinition*>(G4PionMinus::Definition())}) {
    for (const LeptonSpin& lepton : DecayManyPions(pion, 0., 200)) {
      EXPECT_NEAR(lepton.spin.dot(lepton.labDirection), lepton.charge > 0. ? -1. : 1., 1e-12);
    }
  }
  // In flight (beta 0.9 along z, faster than the muon in the pion frame, beta* 0.27): spins stay
  // unit vectors, a mu+ sent forward keeps its spin backwards, and one sent backwards is
  // overtaken, flies forward with the spin still along -(-z) = +z: its helicity has flipped.
  G4int forward = 0, backward = 0;
  for (const LeptonSpin& lepton : DecayManyPions(G4PionPlus::Definition(), 180. * MeV, 20000)) {
    EXPECT_NEAR(lepton.spin.mag(), 1., 1e-12);
    if (lepton.cosThetaInPionFrame > 0.995) {
      ++forward;
      EXPECT_GT(lepton.labDirection.z(), 0.99);
      EXPECT_LT(lepton.spin.z(), -0.99);
    } else if (lepton.cosThetaInPionFrame < -0.995) {
      ++backward;
      EXPECT_GT(lepton.labDirection.z(), 0.99);
      EXPECT_GT(lepton.spin.z(), 0.99);
    }
  }
  EXPECT_GT(forward, 10);
  EXPECT_GT(backward, 10);
}

}  // namespace
