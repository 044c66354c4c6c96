// G4RadiativeMuonCaptureProcess and RadiativeMuCapCrossSection: the mean free path from the
// cross-section polynomial inside the window 20 < p < 50 MeV/c and 100 m outside it, the photon
// of T + 3.643 MeV from a muon in the volume "Zr", the mu- that replaces the track elsewhere, and
// the data set that applies to no element. Reference values: the polynomial evaluated directly
// (sigma(30 MeV/c) = 1.3731472e-28; mean free paths 0.48405, 1.76511 and 12.1767 mm).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "G4Box.hh"
#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleChange.hh"
#include "G4Positron.hh"
#include "G4RadiativeMuonCaptureProcess.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "RadiativeMuCapCrossSection.hh"
#include "StepFactory.hh"
#include "particles/AllParticles.hh"
#include "support/CoutCapture.hh"

namespace {

class RadiativeMuonCaptureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }

  // A muon of the given momentum along z, at rest position the origin.
  static G4Track MuonTrack(G4double momentum,
                           G4ParticleDefinition* muon = G4MuonMinus::Definition()) {
    const G4double mass = muon->GetPDGMass();
    const G4double kinetic = std::sqrt(momentum * momentum + mass * mass) - mass;
    return G4Track(new G4DynamicParticle(muon, G4ThreeVector(0, 0, 1), kinetic), 0.0,
                   G4ThreeVector());
  }

  G4RadiativeMuonCaptureProcess process_;
};

TEST_F(RadiativeMuonCaptureTest, MeanFreePathFollowsThePolynomialInsideTheMomentumWindow) {
  EXPECT_EQ(process_.GetProcessName(), "RadiativeMuonCapture");
  EXPECT_EQ(process_.GetProcessType(), fHadronic);
  EXPECT_TRUE(process_.IsApplicable(*G4Positron::Definition()));
  EXPECT_NEAR(RadiativeMuCapCrossSection::Polynomial(30.0), 1.3731472e-28, 1e-35);

  struct Case {
    G4double momentum;  // MeV/c
    G4double path;      // mm
    G4double tolerance;
  };
  for (const Case& c : {Case{20.0001, 0.484053, 1e-6}, Case{30.0, 1.7651078, 1e-7},
                        Case{49.9999, 12.176711, 1e-6}, Case{19.9999, 100000, 0},
                        Case{50.0001, 100000, 0}, Case{5.0, 100000, 0}, Case{200.0, 100000, 0}}) {
    G4Track track = MuonTrack(c.momentum * MeV);
    G4ForceCondition condition = Forced;
    CoutCapture capture;
    EXPECT_NEAR(process_.GetMeanFreePath(track, 0.0, &condition), c.path * mm, c.tolerance * mm)
        << c.momentum;
    EXPECT_EQ(condition, Forced);  // untouched
    const std::string expected = c.path < 100000 ? "momentum " : "";
    EXPECT_EQ(capture.Out().substr(0, expected.size()), expected) << capture.Out();
    if (c.path == 100000) {
      EXPECT_EQ(capture.Out(), "");
    }
  }
  {
    G4Track track = MuonTrack(30.0 * MeV);
    CoutCapture capture;
    process_.GetMeanFreePath(track, 0.0, nullptr);
    EXPECT_EQ(capture.Out(), "momentum 30 E_kin = 4.17647 ARC cross section 1.37315e-28\n");
  }

  // Exactly on the edges (masses chosen so that sqrt(T^2 + 2 T m) is exact): no interaction,
  // no line.
  for (const auto& [kinetic, mass] : {std::pair{10.0, 15.0}, std::pair{25.0, 37.5}}) {
    G4Track track = MuonTrack(30.0 * MeV);
    auto* particle = const_cast<G4DynamicParticle*>(track.GetDynamicParticle());
    particle->SetMass(mass * MeV);
    particle->SetKineticEnergy(kinetic * MeV);
    CoutCapture capture;
    EXPECT_EQ(process_.GetMeanFreePath(track, 0.0, nullptr), 100000 * mm) << kinetic;
    EXPECT_EQ(capture.Out(), "");
  }
}

class RadiativeMuonCaptureInteraction : public RadiativeMuonCaptureTest {
 protected:
  void SetUp() override {
    G4NistManager* nist = G4NistManager::Instance();
    auto* world = new G4LogicalVolume(new G4Box("World", 1 * m, 1 * m, 1 * m),
                                      nist->FindOrBuildMaterial("G4_Galactic"), "World");
    world_ = std::make_unique<G4PVPlacement>(nullptr, G4ThreeVector(), world, "World", nullptr,
                                             false, 0);
    auto* foil = new G4Box("Foil", 10 * cm, 10 * cm, 0.5 * mm);
    const G4ThreeVector at[] = {G4ThreeVector(0, 0, -10 * cm), G4ThreeVector(0, 0, 10 * cm)};
    const char* names[] = {"Zr", "Target"};
    for (int i = 0; i < 2; ++i) {
      new G4PVPlacement(nullptr, at[i],
                        new G4LogicalVolume(foil, nist->FindOrBuildMaterial("G4_Zr"), names[i]),
                        names[i], world, false, 0);
    }
    steps_ = std::make_unique<StepFactory>(world_.get());
  }

  // One interaction of a particle of kinetic energy T moving along (0, 0.6, 0.8) in the foil
  // at z.
  G4VParticleChange* Interact(G4ParticleDefinition* particle, G4double kinetic, G4double z,
                              std::string* output) {
    const G4ThreeVector from(0, 0, z - 0.2 * mm);
    G4Step* step = steps_->Make(
        {particle, 7, 1, from, from + G4ThreeVector(0, 0.06, 0.08) * mm, 0, 120 * ns, 121 * ns});
    G4Track* track = step->GetTrack();
    track->SetKineticEnergy(kinetic);
    track->SetGlobalTime(121 * ns);
    track->SetPosition(step->GetPostStepPoint()->GetPosition());
    CoutCapture capture;
    G4VParticleChange* change = process_.PostStepDoIt(*track, *step);
    *output = capture.Out();
    position_ = track->GetPosition();
    return change;
  }

  // The track is killed and one secondary of the given kind and energy leaves where and when
  // the track ended, in its direction.
  void ExpectOneSecondary(G4VParticleChange* change, const char* name, G4double kinetic) const {
    EXPECT_EQ(change->GetTrackStatus(), fStopAndKill);
    ASSERT_EQ(change->GetNumberOfSecondaries(), 1);
    const G4Track* secondary = change->GetSecondary(0);
    EXPECT_EQ(secondary->GetDefinition()->GetParticleName(), name);
    EXPECT_NEAR(secondary->GetKineticEnergy(), kinetic, 1e-12 * MeV);
    EXPECT_NEAR((secondary->GetMomentumDirection() - G4ThreeVector(0, 0.6, 0.8)).mag(), 0, 1e-12);
    EXPECT_EQ(secondary->GetGlobalTime(), 121 * ns);
    EXPECT_EQ(secondary->GetPosition(), position_);
    delete secondary;
    change->Clear();
  }

  std::unique_ptr<G4PVPlacement> world_;
  std::unique_ptr<StepFactory> steps_;
  G4ThreeVector position_;
};

TEST_F(RadiativeMuonCaptureInteraction, MuonInZirconiumBecomesAPhoton) {
  std::string output;
  G4VParticleChange* change = Interact(G4MuonMinus::Definition(), 2 * MeV, -10 * cm, &output);
  EXPECT_EQ(output, "Ekin 2\nPHOTON E_kin = 5.643 in Zr\n");
  ExpectOneSecondary(change, "gamma", 5.643 * MeV);
}

TEST_F(RadiativeMuonCaptureInteraction, ElsewhereANewMuMinusReplacesTheTrack) {
  for (G4ParticleDefinition* particle :
       {static_cast<G4ParticleDefinition*>(G4MuonMinus::Definition()),
        static_cast<G4ParticleDefinition*>(G4MuonPlus::Definition())}) {
    std::string output;
    G4VParticleChange* change = Interact(particle, 3.5 * MeV, 10 * cm, &output);
    EXPECT_EQ(output, "Ekin 3.5\nMUON E_kin = 3.5 in Target\n");
    ExpectOneSecondary(change, "mu-", 3.5 * MeV);
  }
}

TEST_F(RadiativeMuonCaptureTest, DataSetAppliesToNoElement) {
  G4Element* zirconium = G4NistManager::Instance()->FindOrBuildElement("Zr");
  G4Track track = MuonTrack(30.0 * MeV);
  const G4DynamicParticle* muon = track.GetDynamicParticle();
  CoutCapture capture;
  EXPECT_EQ(process_.GetMicroscopicCrossSection(muon, zirconium, 293 * kelvin), 0.0);
  EXPECT_EQ(capture.Out(),
            "RadiativeMuCapCrossSection::IsApplicable E(GeV)= 0.00417647 off Zr - 0\n");

  // The data set itself: the polynomial at the momentum the muon would have with the mass of
  // the parametrisation, 105.658 MeV, whatever the element.
  auto* set = new RadiativeMuCapCrossSection;
  const G4double energy = muon->GetTotalEnergy();
  const G4double sigma =
      RadiativeMuCapCrossSection::Polynomial(std::sqrt(energy * energy - 105.658 * 105.658));
  EXPECT_NEAR(set->GetIsoZACrossSection(muon, 1, 1, 0), sigma, 1e-9 * sigma);
  EXPECT_NEAR(set->GetCrossSection(muon, zirconium, 0), sigma, 1e-9 * sigma);
  EXPECT_NEAR(set->GetElementCrossSection(muon, 8, nullptr), sigma, 1e-9 * sigma);
  EXPECT_NEAR(set->GetIsoCrossSection(muon, 40, 90, nullptr, nullptr, nullptr), sigma,
              1e-9 * sigma);
  EXPECT_FALSE(set->IsZAApplicable(muon, 40, 91));
  EXPECT_FALSE(set->IsElementApplicable(muon, 40, nullptr));
  EXPECT_FALSE(set->IsIsoApplicable(muon, 40, 91, nullptr, nullptr));
  // A particle below the muon's rest energy: sigma(0), not the root of a negative number.
  G4DynamicParticle positron(G4Positron::Definition(), G4ThreeVector(0, 0, 1), 1 * MeV);
  EXPECT_EQ(set->GetCrossSection(&positron, zirconium, 0),
            RadiativeMuCapCrossSection::Polynomial(0));
  delete set;
  EXPECT_NE(capture.Out().find("RadiativeMuCapCrossSection::~RadiativeMuCapCrossSection\n"),
            std::string::npos);
}

}  // namespace
