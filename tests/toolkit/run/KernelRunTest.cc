// The transport kernel end to end, on the program of KernelTestProgram: one run manager for
// the whole test program, initialised once by macro commands, as a user's program would be.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "CoutCapture.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4PhysicalConstants.hh"
#include "G4ProcessType.hh"
#include "G4RunManager.hh"
#include "G4StateManager.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4UniformMagField.hh"
#include "G4UserLimits.hh"
#include "G4UserSteppingAction.hh"
#include "KernelTestProgram.hh"

namespace {

using kerneltest::Record;

// PDG 2024: mean lives of pi+ and mu+.
const double kPionLifetime = 26.033 * ns;
const double kMuonLifetime = 2196.9811 * ns;
const double kMuonMass = 105.6583755 * MeV;

G4int Apply(const std::string& command) {
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

void BeamOn(int events) {
  ASSERT_EQ(Apply("/run/beamOn " + std::to_string(events)), 0);
}

// A uniform field over the whole detector, set on the transportation manager's field manager as
// a user's ConstructSDandField sets it, and switched off again when this goes.
class DetectorWideField {
 public:
  explicit DetectorWideField(const G4ThreeVector& b) : field_(b) {
    Manager()->SetDetectorField(&field_);
  }
  ~DetectorWideField() {
    CoutCapture quiet;  // switching a field off is reported
    Manager()->SetDetectorField(nullptr);
  }
  DetectorWideField(const DetectorWideField&) = delete;
  DetectorWideField& operator=(const DetectorWideField&) = delete;

 private:
  static G4FieldManager* Manager() {
    return G4TransportationManager::GetTransportationManager()->GetFieldManager();
  }
  G4UniformMagField field_;
};

class KernelEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    runManager_ = new G4RunManager;
    runManager_->SetUserInitialization(new kerneltest::SlabDetector);
    runManager_->SetUserInitialization(new kerneltest::DecayPhysicsList(true));
    runManager_->SetUserInitialization(new kerneltest::RecordingActions);
    ASSERT_EQ(Apply("/run/initialize"), 0);
  }
  void TearDown() override { delete runManager_; }

 private:
  G4RunManager* runManager_ = nullptr;
};

const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new KernelEnvironment);

class KernelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Record().recordSteps = true;
    Record().secondaries = fUrgent;
    for (const char* command :
         {"/gun/particle geantino", "/gun/energy 1 GeV", "/gun/position 0 0 -1 m",
          "/gun/direction 0 0 1", "/gun/polarization 0 0 0", "/tracking/verbose 0"}) {
      ASSERT_EQ(Apply(command), 0) << command;
    }
  }

  // Runs the events with the particle at rest far from the slabs, recording tracks only.
  static void ShootAtRest(const std::string& particle, int events) {
    Record().recordSteps = false;
    ASSERT_EQ(Apply("/gun/particle " + particle), 0);
    ASSERT_EQ(Apply("/gun/energy 0"), 0);
    ASSERT_EQ(Apply("/gun/position 0 0 -1 km"), 0);
    BeamOn(events);
  }

  // One 1.5 GeV charged geantino from x = -50 cm along +x, across the middle slab, its track
  // ended after 2 m (in a field it would circle on).
  static void ShootAcrossTheStackForTwoMetres() {
    G4LogicalVolume* world = G4LogicalVolumeStore::GetInstance()->GetVolume("World");
    G4UserLimits limits(DBL_MAX, 2. * m);
    world->SetUserLimits(&limits);
    ASSERT_EQ(Apply("/gun/particle chargedgeantino"), 0);
    ASSERT_EQ(Apply("/gun/energy 1.5 GeV"), 0);
    ASSERT_EQ(Apply("/gun/position -50 0 0 cm"), 0);
    ASSERT_EQ(Apply("/gun/direction 1 0 0"), 0);
    BeamOn(1);
    world->SetUserLimits(nullptr);
  }

  // The tracks of the last run with the given particle and creator.
  static std::vector<kerneltest::TrackRecord> Tracks(const std::string& particle,
                                                     const std::string& creator) {
    std::vector<kerneltest::TrackRecord> selected;
    for (const auto& track : Record().tracks) {
      if (track.particle == particle && track.creator == creator) selected.push_back(track);
    }
    return selected;
  }
};

TEST_F(KernelRun, GeantinosCrossEveryBoundaryOnceAndTheDetectorSeesEachSlab) {
  // Straight along the axis and at an angle through the touching slabs and the stack's faces.
  for (const char* direction : {"0 0 1", "0.3 0.2 1"}) {
    SCOPED_TRACE(direction);
    const bool axial = std::string(direction) == "0 0 1";
    ASSERT_EQ(Apply(std::string("/gun/direction ") + direction), 0);
    ASSERT_EQ(Apply(axial ? "/gun/position 0 0 -1 m" : "/gun/position 0 0 -2 cm"), 0);
    BeamOn(5);
    ASSERT_EQ(Record().events, 5);

    // Entering the stack lands in the first slab at once (they share the surface); leaving
    // the last slab, which shares the stack's face, leaves the stack too.
    struct Leg {
      const char* from;
      const char* to;
      G4StepStatus status;
    };
    const std::vector<Leg> path = {{"World", "Slab", fGeomBoundary},
                                   {"Slab", "Slab", fGeomBoundary},
                                   {"Slab", "Slab", fGeomBoundary},
                                   {"Slab", "World", fGeomBoundary},
                                   {"World", "", fWorldBoundary}};
    ASSERT_EQ(Record().steps.size(), 5 * path.size());
    for (std::size_t i = 0; i < Record().steps.size(); ++i) {
      const auto& step = Record().steps[i];
      const Leg& leg = path[i % path.size()];
      EXPECT_EQ(step.preVolume, leg.from) << "step " << i;
      EXPECT_EQ(step.postVolume, leg.to) << "step " << i;
      EXPECT_EQ(step.status, leg.status) << "step " << i;
      EXPECT_EQ(step.process, "Transportation");
      EXPECT_GT(step.length, 0.) << "step " << i;
    }

    // One step per slab, in order, each entered across a boundary by the transportation.
    ASSERT_EQ(Record().hits.size(), 5u * kerneltest::kSlabs);
    const double cosine = G4ThreeVector(0.3, 0.2, 1.).unit().z();
    const double expectedLength = 2 * kerneltest::kSlabHalfThickness / (axial ? 1. : cosine);
    for (std::size_t i = 0; i < Record().hits.size(); ++i) {
      const auto& hit = Record().hits[i];
      EXPECT_EQ(hit.copyNumber, static_cast<int>(i % kerneltest::kSlabs));
      EXPECT_EQ(hit.volume, "Slab");
      EXPECT_EQ(hit.preStepProcess, "Transportation");
      EXPECT_EQ(hit.preStepProcessType, fTransportation);
      EXPECT_EQ(hit.coupleMaterial, "G4_PLASTIC_SC_VINYLTOLUENE");
      EXPECT_NEAR(hit.length, expectedLength, 1e-9 * mm);
    }
  }
}

TEST_F(KernelRun, TrackingVerbosePrintsEveryStepInGeant4Columns) {
  CoutCapture capture;
  ASSERT_EQ(Apply("/tracking/verbose 1"), 0);
  BeamOn(1);
  ASSERT_EQ(Apply("/tracking/verbose 0"), 0);
  const std::string& out = capture.Out();
  EXPECT_NE(
      out.find("* G4Track Information:   Particle = geantino,   Track ID = 1,   Parent ID = 0"),
      std::string::npos);
  for (const char* column : {"Step#", "X", "KineE", "dEStep", "StepLeng", "TrakLeng", "Volume",
                             "Process", "initStep", "OutOfWorld"}) {
    EXPECT_NE(out.find(column), std::string::npos) << column;
  }
  std::istringstream lines(out);
  std::string line;
  int stepLines = 0;
  while (std::getline(lines, line)) {
    if (line.find("Transportation") != std::string::npos ||
        line.find("OutOfWorld") != std::string::npos) {
      ++stepLines;
    }
  }
  // Four surfaces and the step out of the world.
  EXPECT_EQ(stepLines, 5);
  EXPECT_NE(out.find("1 GeV"), std::string::npos);
}

TEST_F(KernelRun, StoredTrajectoriesHaveAPointPerStepAndTheStart) {
  ASSERT_EQ(Apply("/tracking/storeTrajectory 1"), 0);
  BeamOn(2);
  ASSERT_EQ(Apply("/tracking/storeTrajectory 0"), 0);
  // One geantino per event: its start and the ends of its five steps.
  EXPECT_EQ(Record().trajectoryPoints, (std::vector<std::vector<int>>{{6}, {6}}));
  BeamOn(1);
  EXPECT_EQ(Record().trajectoryPoints, (std::vector<std::vector<int>>{{}}));
}

TEST_F(KernelRun, UserLimitsCapTheStepsOfChargedParticlesInTheirVolume) {
  G4LogicalVolume* slab = G4LogicalVolumeStore::GetInstance()->GetVolume("Slab");
  G4UserLimits limits(4. * mm);
  slab->SetUserLimits(&limits);
  ASSERT_EQ(Apply("/gun/particle chargedgeantino"), 0);
  BeamOn(1);
  slab->SetUserLimits(nullptr);
  // Each 10 mm slab in steps of 4, 4 and 2 mm: limiter, limiter, boundary.
  std::vector<std::string> processes;
  for (const auto& step : Record().steps) {
    if (step.preVolume == "Slab") processes.push_back(step.process);
  }
  const std::vector<std::string> perSlab = {"StepLimiter", "StepLimiter", "Transportation"};
  ASSERT_EQ(processes.size(), 3 * perSlab.size());
  for (std::size_t i = 0; i < processes.size(); ++i) EXPECT_EQ(processes[i], perSlab[i % 3]);
  // The detector sees every step; after a limiter step the pre-step process is the limiter.
  ASSERT_EQ(Record().hits.size(), 9u);
  EXPECT_EQ(Record().hits[1].preStepProcess, "StepLimiter");
  EXPECT_EQ(Record().hits[3].preStepProcess, "Transportation");
}

TEST_F(KernelRun, ChargedTracksFollowTheirCircleInAFieldAndCrossBoundariesOnIt) {
  G4LogicalVolume* world = G4LogicalVolumeStore::GetInstance()->GetVolume("World");
  G4UniformMagField field(G4ThreeVector(0., 0., 1. * tesla));
  G4FieldManager manager(&field);
  world->SetFieldManager(&manager, true);
  ShootAcrossTheStackForTwoMetres();
  world->SetFieldManager(nullptr, true);

  // A positive particle moving along +x in B along +z turns towards -y: radius p / (c B).
  const double radius = 1.5 * GeV / (CLHEP::c_light * tesla);
  const G4ThreeVector centre(-500. * mm, -radius, 0.);
  double length = 0.;
  for (const auto& step : Record().steps) {
    EXPECT_NEAR((step.postPosition - centre).mag(), radius, 1e-3 * mm);
    length += step.length;
  }
  EXPECT_NEAR(length, 2. * m, 1e-9 * m);
  // The middle slab is crossed between the stack's faces x = -50 mm and x = +50 mm, at the
  // heights of the circle there.
  ASSERT_EQ(Record().hits.size(), 1u);
  EXPECT_EQ(Record().hits[0].copyNumber, 1);
  const auto slabStep = std::find_if(Record().steps.begin(), Record().steps.end(),
                                     [](const auto& step) { return step.preVolume == "Slab"; });
  ASSERT_NE(slabStep, Record().steps.end());
  const auto height = [&](double x) {
    return centre.y() + std::sqrt(radius * radius - (x - centre.x()) * (x - centre.x()));
  };
  EXPECT_NEAR(slabStep->prePosition.x(), -50. * mm, 1e-6 * mm);
  EXPECT_NEAR(slabStep->prePosition.y(), height(-50. * mm), 1e-3 * mm);
  EXPECT_NEAR(slabStep->postPosition.x(), 50. * mm, 1e-6 * mm);
  EXPECT_NEAR(slabStep->postPosition.y(), height(50. * mm), 1e-3 * mm);
  const double arc =
      radius * 2. *
      std::asin((slabStep->postPosition - slabStep->prePosition).mag() / (2. * radius));
  EXPECT_NEAR(slabStep->length, arc, 1e-6 * mm);
}

TEST_F(KernelRun, ATrackCirclingForeverInAFieldIsKilledWithAWarning) {
  G4LogicalVolume* world = G4LogicalVolumeStore::GetInstance()->GetVolume("World");
  G4UniformMagField field(G4ThreeVector(0., 0., 1. * tesla));
  G4FieldManager manager(&field);
  world->SetFieldManager(&manager, true);
  ASSERT_EQ(Apply("/gun/particle chargedgeantino"), 0);
  ASSERT_EQ(Apply("/gun/energy 30 MeV"), 0);
  ASSERT_EQ(Apply("/gun/position 0 0 -1 km"), 0);
  ASSERT_EQ(Apply("/gun/direction 1 0 0"), 0);
  CoutCapture capture;
  BeamOn(1);
  world->SetFieldManager(nullptr, true);
  EXPECT_EQ(Record().events, 1);
  EXPECT_EQ(Record().steps.size(), 10u);
  EXPECT_NE(capture.Out().find("loops in the magnetic field of World"), std::string::npos);
}

TEST_F(KernelRun, ADetectorWideFieldBendsTracksAndAVolumeFieldOverridesIt) {
  // 1 T along z everywhere, but the stack (and so its slabs) has a field manager of its own
  // without a field: the track circles up to the stack, crosses it straight, and circles on.
  const DetectorWideField detectorField(G4ThreeVector(0., 0., 1. * tesla));
  G4LogicalVolume* stack = G4LogicalVolumeStore::GetInstance()->GetVolume("Stack");
  G4FieldManager noField;
  stack->SetFieldManager(&noField, false);
  ShootAcrossTheStackForTwoMetres();
  stack->SetFieldManager(nullptr, true);

  // A positive particle turns clockwise about B: centre at p + R (v x z), radius p / (c B).
  const double radius = 1.5 * GeV / (CLHEP::c_light * tesla);
  const G4ThreeVector z(0., 0., 1.);
  const auto slab = std::find_if(Record().steps.begin(), Record().steps.end(),
                                 [](const auto& step) { return step.preVolume == "Slab"; });
  ASSERT_NE(slab, Record().steps.end());
  ASSERT_EQ(std::count_if(Record().steps.begin(), Record().steps.end(),
                          [](const auto& step) { return step.preVolume == "Slab"; }),
            1);
  const G4ThreeVector before(-500. * mm, -radius, 0.);
  for (auto step = Record().steps.begin(); step != slab; ++step) {
    EXPECT_NEAR((step->postPosition - before).mag(), radius, 1e-3 * mm);
  }
  const G4ThreeVector chord = slab->postPosition - slab->prePosition;
  EXPECT_NEAR(slab->prePosition.x(), -50. * mm, 1e-6 * mm);
  EXPECT_NEAR(slab->postPosition.x(), 50. * mm, 1e-6 * mm);
  EXPECT_NEAR(slab->length, chord.mag(), 1e-9 * mm);
  const G4ThreeVector tangent = (slab->prePosition - before).cross(z).unit();
  EXPECT_NEAR((chord.unit() - tangent).mag(), 0., 1e-6);
  const G4ThreeVector after = slab->postPosition + radius * chord.unit().cross(z);
  ASSERT_NE(slab + 1, Record().steps.end());
  for (auto step = slab + 1; step != Record().steps.end(); ++step) {
    EXPECT_NEAR((step->postPosition - after).mag(), radius, 1e-3 * mm);
  }
}

TEST_F(KernelRun, MuonSpinsPrecessAtRestInADetectorWideField) {
  // mu+ polarised along x wait in 10 mT along z: the spin turns clockwise about B at
  // gamma_mu = 2 pi 135.5388 MHz/T (CODATA 2018), about three turns in a lifetime, and the
  // positron's asymmetry follows it: <cos> = 1/9 against the spin at the decay time.
  const double fieldStrength = 0.01 * tesla;
  const double omega = CLHEP::twopi * 135.5388 * megahertz * (fieldStrength / tesla);
  const DetectorWideField detectorField(G4ThreeVector(0., 0., fieldStrength));
  G4LogicalVolume* world = G4LogicalVolumeStore::GetInstance()->GetVolume("World");
  G4UserLimits limits(DBL_MAX, 1. * mm);  // the positrons would circle in the field until killed
  world->SetUserLimits(&limits);
  ASSERT_EQ(Apply("/gun/polarization 1 0 0"), 0);
  const int events = 10000;
  ShootAtRest("mu+", events);
  world->SetUserLimits(nullptr);

  const auto muons = Tracks("mu+", "");
  const auto positrons = Tracks("e+", "DecayWithSpin");
  ASSERT_EQ(muons.size(), static_cast<std::size_t>(events));
  ASSERT_EQ(positrons.size(), muons.size());
  double alongSpin = 0., alongX = 0.;
  for (int i = 0; i < events; ++i) {
    const double turned = omega * (muons[i].endTime - muons[i].startTime);
    const G4ThreeVector spin(std::cos(turned), -std::sin(turned), 0.);
    alongSpin += positrons[i].startDirection.dot(spin);
    alongX += positrons[i].startDirection.x();
  }
  const double sigma = std::sqrt(1. / 3. / events);
  EXPECT_NEAR(alongSpin / events, 1. / 9., 4. * sigma);
  // Averaged over the turns the asymmetry along the first spin is nearly gone.
  EXPECT_NEAR(alongX / events, 0., 4. * sigma);
}

// Whatever a process or a user action may leave in a track, a position, direction or energy
// that is not finite ends that track with a warning instead of stepping on NaN.
TEST_F(KernelRun, ATrackWithANonFiniteStateIsKilledWithAWarning) {
  class Poison : public G4UserSteppingAction {
   public:
    void UserSteppingAction(const G4Step* step) override {
      G4Track* track = step->GetTrack();
      if (track->GetCurrentStepNumber() != 1) return;
      const double nan = std::nan("");
      if (field == 0) track->SetPosition(G4ThreeVector(nan, 0, 0));
      if (field == 1) track->SetMomentumDirection(G4ThreeVector(0, nan, 1));
      if (field == 2) track->SetKineticEnergy(nan);
    }
    int field = 0;
  };
  G4RunManager* runManager = G4RunManager::GetRunManager();
  auto* recorder = const_cast<G4UserSteppingAction*>(runManager->GetUserSteppingAction());
  Poison poison;
  runManager->SetUserAction(&poison);
  for (poison.field = 0; poison.field < 3; ++poison.field) {
    CoutCapture capture;
    BeamOn(1);
    EXPECT_EQ(Record().events, 1);
    EXPECT_NE(capture.Out().find("Track0010"), std::string::npos) << "field " << poison.field;
  }
  runManager->SetUserAction(recorder);
}

using KernelRunDeathTest = KernelRun;

TEST_F(KernelRunDeathTest, APrimaryStartingOutsideTheWorldIsFatal) {
  // The world reaches 20 km: a primary at 30 km is located in no volume, which ends the run.
  EXPECT_DEATH(
      {
        Apply("/gun/position 0 0 30 km");
        BeamOn(1);
      },
      "outside of the world");
}

TEST_F(KernelRun, StatesMoveFromGeomClosedToEventProcAndBackToIdle) {
  BeamOn(2);
  ASSERT_EQ(Record().statesAtRunStart.size(), 1u);
  EXPECT_EQ(Record().statesAtRunStart[0], G4State_GeomClosed);
  ASSERT_EQ(Record().statesAtEventStart.size(), 2u);
  EXPECT_EQ(Record().statesAtEventStart[1], G4State_EventProc);
  EXPECT_EQ(G4StateManager::GetStateManager()->GetCurrentState(), G4State_Idle);
  EXPECT_EQ(Apply("/run/initialize"), 0);
}

TEST_F(KernelRun, StoppedPionDecaysToMuonThatDecaysToPositron) {
  const int events = 20000;
  ShootAtRest("pi+", events);

  const auto pions = Tracks("pi+", "");
  const auto muons = Tracks("mu+", "Decay");
  ASSERT_EQ(pions.size(), static_cast<std::size_t>(events));
  ASSERT_GT(muons.size(), events * 0.999);
  double pionTime = 0.;
  for (const auto& pion : pions) pionTime += pion.endTime;
  pionTime /= pions.size();
  // Maximum-likelihood mean life of an exponential: the mean, error tau/sqrt(N).
  EXPECT_NEAR(pionTime, kPionLifetime, 4. * kPionLifetime / std::sqrt(pions.size()));

  // The muons (4.12 MeV, decaying in flight): proper times give tau, lab times gamma*tau.
  double properTime = 0., labTime = 0., gamma = 0.;
  for (const auto& muon : muons) {
    EXPECT_NEAR(muon.startTime, pions[0].endTime, 1e6 * ns);
    properTime += muon.endProperTime;
    labTime += muon.endTime - muon.startTime;
    gamma += (muon.startKineticEnergy + kMuonMass) / kMuonMass;
  }
  properTime /= muons.size();
  labTime /= muons.size();
  gamma /= muons.size();
  EXPECT_NEAR(gamma, (4.1198 * MeV + kMuonMass) / kMuonMass, 1e-4);
  const double error = kMuonLifetime / std::sqrt(muons.size());
  EXPECT_NEAR(properTime, kMuonLifetime, 4. * error);
  EXPECT_NEAR(labTime, gamma * kMuonLifetime, 4. * gamma * error);
  EXPECT_GT(labTime - properTime, 4. * gamma * error);

  // Each muon decays to a positron (and its two neutrinos); the other pions to e+ nu directly.
  EXPECT_EQ(Tracks("e+", "DecayWithSpin").size(), muons.size());
  EXPECT_EQ(Tracks("e+", "Decay").size(), events - muons.size());
}

TEST_F(KernelRun, PionToElectronBranchingFraction) {
  Record().secondaries = fKill;
  const int events = 1000000;
  ShootAtRest("pi+", events);
  int electrons = 0, muons = 0;
  for (const auto& track : Record().tracks) {
    if (track.parentID != 1) continue;
    electrons += track.particle == "e+";
    muons += track.particle == "mu+";
  }
  EXPECT_EQ(electrons + muons, events);
  // PDG 2024: B(pi+ -> e+ nu) = 1.230e-4 (radiative decays included).
  const double expected = 1.230e-4 * events;
  EXPECT_NEAR(electrons, expected, 4. * std::sqrt(expected));
}

TEST_F(KernelRun, PolarisedMuonsAtRestGiveTheLifetimeMichelSpectrumAndAsymmetry) {
  ASSERT_EQ(Apply("/gun/polarization 0 0 1"), 0);
  const int events = 20000;
  ShootAtRest("mu+", events);

  const auto muons = Tracks("mu+", "");
  const auto positrons = Tracks("e+", "DecayWithSpin");
  ASSERT_EQ(muons.size(), static_cast<std::size_t>(events));
  ASSERT_EQ(positrons.size(), static_cast<std::size_t>(events));
  double lifetime = 0.;
  for (const auto& muon : muons) lifetime += muon.endTime;
  lifetime /= events;
  EXPECT_NEAR(lifetime, kMuonLifetime, 4. * kMuonLifetime / std::sqrt(events));

  // Michel spectrum at tree level, x = E/E_max: dN/dx = 2 x^2 (3 - 2 x); asymmetry
  // dN/dcos ~ 1 + cos/3 for a fully polarised mu+, so <cos> = 1/9 along the spin.
  const double electronMass = 0.51099895 * MeV;
  const double maximum = (kMuonMass * kMuonMass + electronMass * electronMass) / (2. * kMuonMass);
  constexpr int kBins = 10;
  std::vector<int> histogram(kBins, 0);
  double meanCosine = 0.;
  for (const auto& positron : positrons) {
    const double x = (positron.startKineticEnergy + electronMass) / maximum;
    ASSERT_LE(x, 1. + 1e-9);
    ++histogram[std::min(kBins - 1, static_cast<int>(x * kBins))];
    meanCosine += positron.startDirection.z();
  }
  meanCosine /= events;
  EXPECT_NEAR(meanCosine, 1. / 9., 4. * std::sqrt(1. / 3. / events));
  double chi2 = 0.;
  for (int i = 0; i < kBins; ++i) {
    const double a = static_cast<double>(i) / kBins, b = static_cast<double>(i + 1) / kBins;
    // Integral of 2 x^2 (3 - 2 x) = 2 x^3 - x^4.
    const double expected =
        events * ((2 * b * b * b - b * b * b * b) - (2 * a * a * a - a * a * a * a));
    chi2 += (histogram[i] - expected) * (histogram[i] - expected) / expected;
  }
  // 10 bins: chi2 above 29.6 has a probability below 0.1%.
  EXPECT_LT(chi2, 29.6);
}

TEST_F(KernelRun, SavedEngineStatusReproducesAnEventExactly) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kernel_rndm_" + std::to_string(::getpid()));
  ASSERT_EQ(Apply("/random/setDirectoryName " + directory.string()), 0);
  ASSERT_EQ(Apply("/random/setSavingFlag 1"), 0);
  ASSERT_EQ(Apply("/gun/particle pi+"), 0);
  ASSERT_EQ(Apply("/gun/energy 0"), 0);
  BeamOn(3);
  const auto first = Record().tracks;
  ASSERT_EQ(Apply("/random/saveThisRun"), 0);
  EXPECT_TRUE(std::filesystem::exists(directory / "currentRun.rndm"));
  EXPECT_TRUE(std::filesystem::exists(directory / "currentEvent.rndm"));

  // The run again from its saved start, then the last event alone from its saved start.
  ASSERT_EQ(Apply("/random/resetEngineFrom currentRun.rndm"), 0);
  BeamOn(3);
  const auto again = Record().tracks;
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].particle, first[i].particle);
    EXPECT_EQ(again[i].endTime, first[i].endTime);
    EXPECT_EQ(again[i].startKineticEnergy, first[i].startKineticEnergy);
  }
  ASSERT_EQ(Apply("/random/resetEngineFrom currentEvent.rndm"), 0);
  BeamOn(1);
  const auto last = Record().tracks;
  std::vector<kerneltest::TrackRecord> lastOfFirst(first.end() - last.size(), first.end());
  for (std::size_t i = 0; i < last.size(); ++i) {
    EXPECT_EQ(last[i].particle, lastOfFirst[i].particle);
    EXPECT_EQ(last[i].endTime, lastOfFirst[i].endTime);
  }
  ASSERT_EQ(Apply("/random/setSavingFlag 0"), 0);
  std::filesystem::remove_all(directory);
}

TEST_F(KernelRun, SeedsSetByCommandRepeatARunAndBadSeedsAreRefused) {
  ASSERT_EQ(Apply("/gun/particle pi+"), 0);
  ASSERT_EQ(Apply("/gun/energy 0"), 0);
  std::vector<std::vector<double>> times;
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(Apply("/random/setSeeds 12345 67890"), 0);
    BeamOn(2);
    times.emplace_back();
    for (const auto& track : Record().tracks) times.back().push_back(track.endTime);
  }
  EXPECT_EQ(times[0], times[1]);
  EXPECT_EQ(Apply("/random/setSeeds 12345 six"), fParameterUnreadable);
  EXPECT_EQ(Apply("/random/setSeeds 12345"), fParameterOutOfRange);
}

}  // namespace
