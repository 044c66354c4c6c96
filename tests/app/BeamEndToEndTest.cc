// The beam through the full detector: 1000 pi+ of the example rays file start where their rays
// say and fly into the target, where most come to rest (the beam momentum is chosen for that);
// the beam and its decay products deposit energy in every sensitive detector on their way.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DetectorConstruction.hh"
#include "G4LogicalVolume.hh"
#include "G4RunManager.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UImanager.hh"
#include "G4UserSteppingAction.hh"
#include "G4UserTrackingAction.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSensitiveDetector.hh"
#include "PhysicsList.hh"
#include "PrimaryGeneratorAction.hh"
#include "StackingAction.hh"
#include "support/CoutCapture.hh"

namespace {

const char* const kTarget = "/tarvo/Target";

struct PrimaryFlight {
  G4ThreeVector start;
  G4ThreeVector momentum;
  bool enteredTarget = false;
  bool stoppedInTarget = false;
};

// Records where the primary of each event starts.
class StartRecorder : public G4UserTrackingAction {
 public:
  explicit StartRecorder(std::vector<PrimaryFlight>& flights) : fFlights(flights) {}
  void PreUserTrackingAction(const G4Track* track) override {
    if (track->GetParentID() == 0) {
      fFlights.push_back({track->GetPosition(), track->GetMomentum()});
    }
  }

 private:
  std::vector<PrimaryFlight>& fFlights;
};

// Records whether the primary enters the target, and whether it comes to rest there.
class TargetWatcher : public G4UserSteppingAction {
 public:
  explicit TargetWatcher(std::vector<PrimaryFlight>& flights) : fFlights(flights) {}
  void UserSteppingAction(const G4Step* step) override {
    const G4VPhysicalVolume* volume = step->GetPostStepPoint()->GetPhysicalVolume();
    if (step->GetTrack()->GetParentID() != 0 || volume == nullptr || volume->GetName() != kTarget) {
      return;
    }
    fFlights.back().enteredTarget = true;
    if (step->GetPostStepPoint()->GetKineticEnergy() == 0.) {
      fFlights.back().stoppedInTarget = true;
    }
  }

 private:
  std::vector<PrimaryFlight>& fFlights;
};

// Energy deposited in each sensitive volume (by placement name) and by each sensitive detector.
class SensitiveDeposits : public G4UserSteppingAction {
 public:
  void UserSteppingAction(const G4Step* step) override {
    const G4double deposit = step->GetTotalEnergyDeposit();
    const G4VPhysicalVolume* volume = step->GetPreStepPoint()->GetPhysicalVolume();
    if (deposit <= 0. || volume == nullptr) return;
    const G4VSensitiveDetector* detector = volume->GetLogicalVolume()->GetSensitiveDetector();
    if (detector == nullptr) return;
    byVolume[volume->GetName()] += deposit;
    byDetector[detector->GetName()] += deposit;
  }
  std::map<std::string, G4double> byVolume;
  std::map<std::string, G4double> byDetector;
};

// Runs the pi+ beam ray by ray through the full detector with detsim's physics list and
// stacking action; returns the rays file.
G4String RunPionBeam(int events, G4UserSteppingAction* stepping,
                     G4UserTrackingAction* tracking = nullptr) {
  CoutCapture quiet;
  auto* runManager = new G4RunManager;
  runManager->SetUserInitialization(new DetectorConstruction);
  runManager->SetUserInitialization(new PhysicsList);
  auto* generator = new PrimaryGeneratorAction;
  const G4String raysFile = generator->GetRaysFile();
  runManager->SetUserAction(generator);
  runManager->SetUserAction(new StackingAction);
  runManager->SetUserAction(stepping);
  if (tracking != nullptr) runManager->SetUserAction(tracking);
  runManager->Initialize();
  EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/beam/particle pi+"), 0);
  runManager->BeamOn(events);
  return raysFile;
}

TEST(BeamEndToEndTest, PionRaysStartOnTheirRaysAndReachTheTarget) {
  const int kEvents = 1000;
  std::vector<PrimaryFlight> flights;
  const G4String raysFile =
      RunPionBeam(kEvents, new TargetWatcher(flights), new StartRecorder(flights));
  ASSERT_EQ(flights.size(), static_cast<std::size_t>(kEvents));

  // Each event starts on the next ray of the file, carried back from z = 0 to z = -600 mm.
  std::ifstream rays(raysFile);
  for (const PrimaryFlight& flight : flights) {
    G4double x, thetaX, y, thetaY, p;
    ASSERT_TRUE(rays >> x >> thetaX >> y >> thetaY >> p);
    const G4double sx = std::sin(thetaX * 1e-3), sy = std::sin(thetaY * 1e-3);
    const G4double sz = std::sqrt(1. - sx * sx - sy * sy);
    EXPECT_NEAR(
        (flight.start - G4ThreeVector(10. * x - 600. * sx / sz, 10. * y - 600. * sy / sz, -600.))
            .mag(),
        0., 1e-9);
    EXPECT_NEAR(flight.momentum.mag(), p * 1.0278972 * GeV, 1e-9 * MeV);
    EXPECT_NEAR(flight.momentum.unit().x(), sx, 1e-12);
  }

  int entered = 0, stopped = 0;
  for (const PrimaryFlight& flight : flights) {
    entered += flight.enteredTarget ? 1 : 0;
    stopped += flight.stoppedInTarget ? 1 : 0;
  }
  std::cout << entered << " of " << kEvents << " pi+ entered the target, " << stopped
            << " came to rest in it" << std::endl;
  RecordProperty("EnteredTarget", entered);
  RecordProperty("StoppedInTarget", stopped);
  // Nearly every ray crosses the target plane inside the target; a pi+ (beta gamma 0.53, decay
  // length 4.1 m) misses it by decaying within the 0.6 m before it: 13%, so 87 +- 1% enter
  // (858 with the example rays). The 72 MeV/c beam is meant to stop in the target: nearly every
  // pi+ that enters it comes to rest there (856).
  EXPECT_GT(entered, 0.8 * kEvents);
  EXPECT_GT(stopped, 0.95 * entered);
}

// The pi+ beam lights up every sensitive detector on its way: the beam chamber's cells and the
// counters B1, B2 before the target, the target where the pi+ and mu+ stop, and for the decay
// positrons the silicon strips, T1, T2, the zirconium foil, the third chamber's cells, the NaI
// and the CsI crystals (200 events).
TEST(BeamEndToEndTest, PionBeamDepositsInEverySensitiveDetectorOnItsWay) {
  auto* deposits = new SensitiveDeposits;
  RunPionBeam(200, deposits);
  for (const char* detector : {"wireChamberSD", "scintSD", "zirconiumSD", "crystalSD"}) {
    EXPECT_GT(deposits->byDetector[detector], 0.) << detector;
  }
  for (const char* volume : {"Cellb", "/tarvo/B1", "/tarvo/B2", kTarget, "sistripSistrip",
                             "/tarvo/T1", "/tarvo/T2", "Zr", "Cell", "NaI", "csi_crystal"}) {
    EXPECT_GT(deposits->byVolume[volume], 0.) << volume;
  }
}

}  // namespace
