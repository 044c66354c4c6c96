// One event through the full detector: a charged geantino with a fixed deposit per millimetre
// flies along the beam axis, slightly off it, and its hit segments must land in the expected
// detectors and volume instances, each with the deposit of its path length.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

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

  // Every crossed instance once, in the order of the flight, with its path length. The strip
  // crossed in each plane follows from the plane's turn: the track at (0.3, 0.7) mm lies at local
  // x = -0.3 in a plane turned by 180 degrees, 0.756 and -0.456 in planes turned by -60 and +60
  // degrees, and at 0.3 and 0.7 in the first and second silicon sensor.
  struct Expected {
    const char* collection;
    const char* volume;
    std::array<G4int, 3> numbers;  // volume, mother, placement in the world
    G4double length;               // mm
  };
  const Expected expected[] = {
      {"wireChamberCollection", "Cellb", {19, 0, 0}, 3.164},
      {"wireChamberCollection", "Cellb", {20, 1, 0}, 3.164},
      {"wireChamberCollection", "Cellb", {19, 2, 0}, 3.164},
      {"wireChamberCollection", "Cellb", {19, 3, 0}, 3.164},
      {"wireChamberCollection", "Cellb", {20, 4, 0}, 3.164},
      {"wireChamberCollection", "Cellb", {19, 5, 0}, 3.164},
      {"scintCollection", "/tarvo/B1", {1, 0, 1}, 6.604},
      {"scintCollection", "/tarvo/B2", {2, 0, 2}, 3.07},
      {"wireChamberCollection", "sistripSistrip", {24, 0, 1}, 0.285},
      {"wireChamberCollection", "sistripSistrip", {24, 1, 1}, 0.285},
      {"wireChamberCollection", "sistripSistrip", {24, 0, 2}, 0.285},
      {"wireChamberCollection", "sistripSistrip", {24, 1, 2}, 0.285},
      {"scintCollection", "/tarvo/Target", {3, 0, 3}, 8.05},
      {"wireChamberCollection", "sistripSistrip", {24, 0, 3}, 0.285},
      {"wireChamberCollection", "sistripSistrip", {24, 1, 3}, 0.285},
      {"scintCollection", "/tarvo/T1", {4, 0, 4}, 3.04},
      {"zirconiumCollection", "Zr", {0, 0, 0}, 0.25},
      {"wireChamberCollection", "Cell", {23, 0, 0}, 3.9492},
      {"wireChamberCollection", "Cell", {23, 1, 0}, 3.9492},
      {"wireChamberCollection", "Cell", {24, 2, 0}, 3.9492},
      {"scintCollection", "/tarvo/T2", {5, 0, 5}, 6.6},
      {"crystalCollection", "front", {0, 0, 0}, 0.5},
      {"crystalCollection", "NaI", {0, 0, 0}, 481.},
  };
  ASSERT_EQ(segments.size(), std::size(expected));
  // Each collection lists its segments in the order of the flight.
  for (const char* collection :
       {"scintCollection", "crystalCollection", "wireChamberCollection", "zirconiumCollection"}) {
    SCOPED_TRACE(collection);
    std::vector<const Segment*> recorded;
    for (const Segment& s : segments) {
      if (s.collection == collection) recorded.push_back(&s);
    }
    std::size_t next = 0;
    for (const Expected& e : expected) {
      if (std::string(e.collection) != collection) continue;
      ASSERT_LT(next, recorded.size());
      const Segment& s = *recorded[next++];
      SCOPED_TRACE(std::string(e.volume) + " " + std::to_string(e.numbers[0]));
      EXPECT_EQ(s.volume, e.volume);
      EXPECT_EQ(s.numbers, e.numbers);
      EXPECT_NEAR(s.length, e.length, 1e-6);
      EXPECT_NEAR(s.deposit, kDepositPerMm * e.length, 1e-9);
    }
    EXPECT_EQ(next, recorded.size());
  }
}

}  // namespace
