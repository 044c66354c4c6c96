// Stopped mu- and pi- through the whole kernel, with Geant4's physics constructors: in an
// aluminium block the mu- is captured or decays in orbit in the proportion and after the
// lifetime of muonic aluminium (Suzuki et al. 1987: 61% capture, 864 ns), never by the free
// decay as well; a pi- is absorbed at once. Without an ion energy loss in the list, no
// residual nucleus becomes a track. Secondaries are recorded and not tracked.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "G4Box.hh"
#include "G4DecayPhysics.hh"
#include "G4EmExtraPhysics.hh"
#include "G4Event.hh"
#include "G4HadronElasticPhysics.hh"
#include "G4HadronPhysicsQGSP_BIC.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleGun.hh"
#include "G4ParticleTable.hh"
#include "G4RunManager.hh"
#include "G4StoppingPhysics.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UImanager.hh"
#include "G4UserStackingAction.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VProcess.hh"
#include "G4VUserActionInitialization.hh"
#include "G4VUserDetectorConstruction.hh"
#include "G4VUserPrimaryGeneratorAction.hh"

namespace {

struct Secondary {
  int event;
  std::string particle;
  bool nucleus;
  std::string creator;
  double time;
};
std::vector<Secondary>& Secondaries() {
  static std::vector<Secondary> secondaries;
  return secondaries;
}

class AluminiumBlock : public G4VUserDetectorConstruction {
 public:
  G4VPhysicalVolume* Construct() override {
    G4Material* aluminium = G4NistManager::Instance()->FindOrBuildMaterial("G4_Al");
    auto* box = new G4Box("Block", 1. * m, 1. * m, 1. * m);
    auto* logical = new G4LogicalVolume(box, aluminium, "Block");
    return new G4PVPlacement(nullptr, G4ThreeVector(), logical, "Block", nullptr, false, 0);
  }
};

class HadronicPhysicsList : public G4VModularPhysicsList {
 public:
  HadronicPhysicsList() {
    SetVerboseLevel(0);
    RegisterPhysics(new G4DecayPhysics(0));
    RegisterPhysics(new G4EmExtraPhysics(0));
    RegisterPhysics(new G4HadronElasticPhysics(0));
    RegisterPhysics(new G4HadronPhysicsQGSP_BIC(0));
    RegisterPhysics(new G4StoppingPhysics(0));
  }
};

class GunAtRest : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

class RecordAndKill : public G4UserStackingAction {
 public:
  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override {
    if (track->GetParentID() == 0) return fUrgent;
    const G4VProcess* creator = track->GetCreatorProcess();
    Secondaries().push_back(
        {fEvent, std::string(track->GetDefinition()->GetParticleName()),
         track->GetDefinition()->GetParticleType() == "nucleus",
         creator != nullptr ? std::string(creator->GetProcessName()) : std::string(),
         track->GetGlobalTime()});
    return fKill;
  }
  void PrepareNewEvent() override { ++fEvent; }

 private:
  int fEvent = 0;
};

class Actions : public G4VUserActionInitialization {
 public:
  void Build() const override {
    SetUserAction(new GunAtRest);
    SetUserAction(new RecordAndKill);
  }
};

class HadronicRunEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    runManager_ = new G4RunManager;
    runManager_->SetUserInitialization(new AluminiumBlock);
    runManager_->SetUserInitialization(new HadronicPhysicsList);
    runManager_->SetUserInitialization(new Actions);
    ASSERT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/run/initialize"), 0);
  }
  void TearDown() override { delete runManager_; }

 private:
  G4RunManager* runManager_ = nullptr;
};

const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HadronicRunEnvironment);

void ShootAtRest(const std::string& particle, int events) {
  Secondaries().clear();
  G4UImanager* ui = G4UImanager::GetUIpointer();
  for (const std::string& command :
       {"/gun/particle " + particle, std::string("/gun/energy 0 MeV"),
        std::string("/gun/position 0 0 0 cm"), std::string("/tracking/verbose 0")}) {
    ASSERT_EQ(ui->ApplyCommand(command), 0) << command;
  }
  ASSERT_EQ(ui->ApplyCommand("/run/beamOn " + std::to_string(events)), 0);
}

// 5000 muons: the capture fraction is known to +-0.007, the mean time to +-1.4%.
TEST(StoppedParticleRun, MuonMinusIsCapturedOrDecaysInOrbitWithAluminiumsRates) {
  constexpr int kEvents = 5000;
  ShootAtRest("mu-", kEvents);
  // Per event: whether an electron came (decay in orbit) and when the muon went.
  std::map<int, bool> decayed;
  std::map<int, double> endTime;
  for (const Secondary& secondary : Secondaries()) {
    ASSERT_EQ(secondary.creator, "muMinusCaptureAtRest") << secondary.particle;
    // Ions have no energy loss in this physics list: recoils stay where they are made.
    EXPECT_FALSE(secondary.nucleus) << secondary.particle;
    decayed[secondary.event] = decayed[secondary.event] || secondary.particle == "e-";
    // The muonic X-ray is prompt; the electron or neutrinos come when the muon goes.
    if (secondary.particle != "gamma") endTime[secondary.event] = secondary.time;
  }
  ASSERT_EQ(decayed.size(), static_cast<std::size_t>(kEvents));
  std::size_t captured = 0;
  for (const auto& event : decayed) captured += event.second ? 0 : 1;
  double timeSum = 0.;
  for (const auto& event : endTime) timeSum += event.second;
  EXPECT_NEAR(timeSum / endTime.size() / ns, 864., 864. * 0.06);
  ::testing::Test::RecordProperty("mean_time_ns", std::to_string(timeSum / endTime.size() / ns));
  EXPECT_NEAR(captured / double(kEvents), 0.61, 0.03);
  ::testing::Test::RecordProperty("capture_fraction", std::to_string(captured / double(kEvents)));
}

TEST(StoppedParticleRun, PionMinusIsAbsorbedAtOnceWithoutDecaying) {
  ShootAtRest("pi-", 200);
  ASSERT_FALSE(Secondaries().empty());
  int nucleons = 0;
  for (const Secondary& secondary : Secondaries()) {
    EXPECT_EQ(secondary.creator, "hBertiniCaptureAtRest") << secondary.particle;
    EXPECT_DOUBLE_EQ(secondary.time, 0.);
    if (secondary.particle == "neutron" || secondary.particle == "proton") ++nucleons;
  }
  // At least the absorbing pair, every time.
  EXPECT_GE(nucleons, 2 * 200);
}

}  // namespace
