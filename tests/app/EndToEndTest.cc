// One event through the full detector: a charged geantino with a fixed deposit per millimetre
// flies along the beam axis, slightly off it, and its hit segments must land in the expected
// detectors and volume instances, each with the deposit of its path length.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "ConstantDeposit.hh"
#include "DetectorConstruction.hh"
#include "G4ChargedGeantino.hh"
#include "G4Event.hh"
#include "G4HCofThisEvent.hh"
#include "G4ParticleGun.hh"
#include "G4ProcessManager.hh"
#include "G4RunManager.hh"
#include "G4SDManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4UserEventAction.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "PhysicsList.hh"
#include "SegmentSD.hh"
#include "StackingAction.hh"
#include "support/CoutCapture.hh"

namespace {

const G4double kDepositPerMm = 0.002 * MeV;

class PhysicsWithDeposit : public PhysicsList {
 public:
  void ConstructProcess() override {
    PhysicsList::ConstructProcess();
    G4ChargedGeantino::Definition()->GetProcessManager()->AddContinuousProcess(
        new ConstantDeposit(kDepositPerMm / mm));
  }
};

class ChargedGeantinoGun : public G4VUserPrimaryGeneratorAction {
 public:
  ChargedGeantinoGun() {
    fGun.SetParticleDefinition(G4ChargedGeantino::Definition());
    fGun.SetParticleEnergy(100. * MeV);
    fGun.SetParticlePosition(G4ThreeVector(0.3 * mm, 0.7 * mm, -600. * mm));
    fGun.SetParticleMomentumDirection(G4ThreeVector(0., 0., 1.));
  }
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

struct Segment {
  std::string collection;
  std::string volume;
  std::array<G4int, 3> numbers;
  G4double deposit;
  G4double length;
};

class SegmentRecorder : public G4UserEventAction {
 public:
  explicit SegmentRecorder(std::vector<Segment>& segments) : fSegments(segments) {}
  void EndOfEventAction(const G4Event* event) override {
    G4HCofThisEvent* collections = event->GetHCofThisEvent();
    for (G4int id = 0; id < collections->GetNumberOfCollections(); ++id) {
      const auto* hits = static_cast<const HitSegmentCollection*>(collections->GetHC(id));
      if (hits == nullptr) {
        continue;
      }
      for (std::size_t i = 0; i < hits->entries(); ++i) {
        const HitSegment* hit = (*hits)[i];
        fSegments.push_back({hits->GetName(), hit->GetVolumeID().GetVolume()->GetName(),
                             hit->GetVolumeID().GetNumbers(), hit->GetEnergyDeposit(),
                             hit->GetTrackLength()});
      }
    }
  }

 private:
  std::vector<Segment>& fSegments;
};

TEST(EndToEndTest, ChargedGeantinoLeavesSegmentsInEveryDetectorOnItsWay) {
  std::vector<Segment> segments;
  {
    CoutCapture quiet;
    auto* runManager = new G4RunManager;
    runManager->SetUserInitialization(new DetectorConstruction);
    runManager->SetUserInitialization(new PhysicsWithDeposit);
    runManager->SetUserAction(new ChargedGeantinoGun);
    runManager->SetUserAction(new StackingAction);
    runManager->SetUserAction(new SegmentRecorder(segments));
    runManager->Initialize();
    runManager->BeamOn(1);
  }

  std::map<std::string, std::set<std::tuple<std::string, int, int, int>>> seen;
  for (const Segment& s : segments) {
    seen[s.collection].insert({s.volume, s.numbers[0], s.numbers[1], s.numbers[2]});
    EXPECT_NEAR(s.deposit, kDepositPerMm * s.length, 1e-9) << s.volume;
    EXPECT_GT(s.length, 0.) << s.volume;
  }
  ASSERT_EQ(seen.size(), 4u);

  using Instance = std::tuple<std::string, int, int, int>;
  const std::set<Instance> counters = {{"/tarvo/B1", 1, 0, 1},
                                       {"/tarvo/B2", 2, 0, 2},
                                       {"/tarvo/Target", 3, 0, 3},
                                       {"/tarvo/T1", 4, 0, 4},
                                       {"/tarvo/T2", 5, 0, 5}};
  EXPECT_EQ(seen["scintCollection"], counters);
  EXPECT_EQ(seen["crystalCollection"], (std::set<Instance>{{"front", 0, 0, 0}, {"NaI", 0, 0, 0}}));
  EXPECT_EQ(seen["zirconiumCollection"], (std::set<Instance>{{"Zr", 0, 0, 0}}));

  // Six planes of the beam chamber, three of the third chamber, both sensors of three stations.
  std::map<std::string, std::set<std::pair<int, int>>> planes;
  for (const Instance& i : seen["wireChamberCollection"]) {
    planes[std::get<0>(i)].insert({std::get<2>(i), std::get<3>(i)});
  }
  EXPECT_EQ(planes["Cellb"].size(), 6u);
  EXPECT_EQ(planes["Cell"].size(), 3u);
  EXPECT_EQ(planes["sistripSistrip"],
            (std::set<std::pair<int, int>>{{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}));
  EXPECT_EQ(planes.size(), 3u);

  // The crystal is crossed over its whole length: 481 mm.
  for (const Segment& s : segments) {
    if (s.volume == "NaI") {
      EXPECT_NEAR(s.length, 481., 1e-6);
    }
  }
}

}  // namespace
