// The physics extensions in a small world run by the toolkit's run manager, set by the physics
// commands. The neutron time cut and the step cap act on tracks and follow their commands
// between runs. G4DecayWithSpinDepol: mu+ and mu- stop in a block of "Scintillator" or of
// silicon, and their decay positrons are recorded at birth. At energy fraction x the positron of
// mu+ -> e+ nu nu follows dN/dcos ~ 1 + P a(x) cos, a(x) = (2x - 1) / (3 - 2x) (V-A, PDG 2024
// "Muon decay parameters"), so its cosine with the initial spin has the mean P(t) a(x) / 3.
// Expected: P(t) = exp(-t / 1000 ns) for mu+ in "Scintillator" (reversals at mean spacing
// 2000 ns), 1 elsewhere and for mu-; in a field B, a turn about B at
// omega = -1.001165922 * 8.5062e7 rad/s/kG * B; without polarisation, isotropy.

#include <gsl/gsl_cdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ExtraPhysics.hh"
#include "G4Box.hh"
#include "G4DecayPhysics.hh"
#include "G4DecayTable.hh"
#include "G4DecayWithSpinDepol.hh"
#include "G4DynamicParticle.hh"
#include "G4FieldManager.hh"
#include "G4LogicalVolume.hh"
#include "G4MuonDecayChannel.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4Neutron.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleGun.hh"
#include "G4PhysicalConstants.hh"
#include "G4ProcessManager.hh"
#include "G4RunManager.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4UniformMagField.hh"
#include "G4UserStackingAction.hh"
#include "G4UserSteppingAction.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VParticleChange.hh"
#include "G4VProcess.hh"
#include "G4VUserActionInitialization.hh"
#include "G4VUserDetectorConstruction.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "Materials.hh"
#include "PhysicsListMessenger.hh"
#include "PhysicsOptions.hh"
#include "StepMax.hh"
#include "support/CoutCapture.hh"

namespace {

// Centres of the two blocks in which the muons stop.
const G4ThreeVector kInScintillator(0, 0, -20 * cm);
const G4ThreeVector kInSilicon(0, 0, 20 * cm);

const G4double kMuonMass = 105.6583755 * MeV;        // PDG 2024
const G4double kElectronMass = 0.51099895000 * MeV;  // PDG 2024

// The decay positron (or electron) of each event at birth: direction, time and the asymmetry
// a(x) of its energy fraction x = E / W, W = (M^2 + m_e^2) / 2M.
struct Decay {
  G4ThreeVector direction;
  G4double time;
  G4double asymmetry;
};
std::vector<Decay>& Decays() {
  static std::vector<Decay> decays;
  return decays;
}

class TwoBlocks : public G4VUserDetectorConstruction {
 public:
  G4VPhysicalVolume* Construct() override {
    auto* vacuum = G4NistManager::Instance()->FindOrBuildMaterial("G4_Galactic");
    auto* worldLog = new G4LogicalVolume(new G4Box("World", 1 * m, 1 * m, 1 * m), vacuum, "World");
    auto* world = new G4PVPlacement(nullptr, G4ThreeVector(), worldLog, "World", nullptr, false, 0);
    auto* block = new G4Box("Block", 5 * cm, 5 * cm, 5 * cm);
    Place(new G4LogicalVolume(block, Materials::GetInstance()->GetMaterial("Scintillator"),
                              "Scintillator"),
          kInScintillator, worldLog);
    Place(new G4LogicalVolume(block, G4NistManager::Instance()->FindOrBuildMaterial("G4_Si"),
                              "Silicon"),
          kInSilicon, worldLog);
    return world;
  }

 private:
  static void Place(G4LogicalVolume* volume, const G4ThreeVector& at, G4LogicalVolume* mother) {
    new G4PVPlacement(nullptr, at, volume, volume->GetName(), mother, false, 0);
  }
};

// Decay physics with G4DecayWithSpinDepol in place of G4Decay for both muons, ExtraPhysics, and
// StepMax for the muons, set from the options.
class ExtensionPhysics : public G4VModularPhysicsList {
 public:
  explicit ExtensionPhysics(PhysicsOptions* options) : fOptions(options) {
    SetVerboseLevel(0);
    RegisterPhysics(new G4DecayPhysics(0));
    RegisterPhysics(new ExtraPhysics);
  }
  void ConstructProcess() override {
    G4VModularPhysicsList::ConstructProcess();
    for (G4ParticleDefinition* muon :
         {static_cast<G4ParticleDefinition*>(G4MuonPlus::Definition()),
          static_cast<G4ParticleDefinition*>(G4MuonMinus::Definition())}) {
      G4ProcessManager* manager = muon->GetProcessManager();
      manager->RemoveProcess(manager->GetProcess("Decay"));
      RegisterProcess(new G4DecayWithSpinDepol, muon);
      manager->AddDiscreteProcess(new StepMax);
    }
    fOptions->ApplyToProcesses();
  }

 private:
  PhysicsOptions* fOptions;
};

class Gun : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

// The primary's steps: the longest, their number and where and when the last one ended.
struct PrimaryTrack {
  G4double longestStep = 0;
  G4int steps = 0;
  G4ThreeVector end;
  G4double endTime = 0;
  G4TrackStatus endStatus = fAlive;
  std::string endProcess;
};
PrimaryTrack& Primary() {
  static PrimaryTrack primary;
  return primary;
}

class RecordPrimary : public G4UserSteppingAction {
 public:
  void UserSteppingAction(const G4Step* step) override {
    if (step->GetTrack()->GetParentID() != 0) return;
    PrimaryTrack& primary = Primary();
    primary.longestStep = std::max(primary.longestStep, step->GetStepLength());
    ++primary.steps;
    primary.end = step->GetPostStepPoint()->GetPosition();
    primary.endTime = step->GetPostStepPoint()->GetGlobalTime();
    primary.endStatus = step->GetTrack()->GetTrackStatus();
    const G4VProcess* process = step->GetPostStepPoint()->GetProcessDefinedStep();
    primary.endProcess = process != nullptr ? process->GetProcessName() : "";
  }
};

// Records the charged lepton of each decay and kills every secondary.
class RecordDecays : public G4UserStackingAction {
 public:
  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override {
    if (track->GetParentID() == 0) return fUrgent;
    if (track->GetDefinition()->GetPDGCharge() != 0) {
      const G4double W = (kMuonMass * kMuonMass + kElectronMass * kElectronMass) / (2 * kMuonMass);
      const G4double x = track->GetTotalEnergy() / W;
      Decays().push_back(
          {track->GetMomentumDirection(), track->GetGlobalTime(), (2 * x - 1) / (3 - 2 * x)});
    }
    return fKill;
  }
};

class Actions : public G4VUserActionInitialization {
 public:
  void Build() const override {
    SetUserAction(new Gun);
    SetUserAction(new RecordDecays);
    SetUserAction(new RecordPrimary);
  }
};

G4int Apply(const std::string& command) {
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

// One run manager and one set of physics commands for the whole program.
class ExtensionWorld : public ::testing::Environment {
 public:
  void SetUp() override {
    CoutCapture quiet;
    messenger_ = new PhysicsListMessenger(&options_);
    runManager_ = new G4RunManager;
    runManager_->SetUserInitialization(new TwoBlocks);
    runManager_->SetUserInitialization(new ExtensionPhysics(&options_));
    runManager_->SetUserInitialization(new Actions);
    ASSERT_EQ(Apply("/run/initialize"), 0);
  }
  void TearDown() override {
    delete runManager_;
    delete messenger_;
  }

 private:
  PhysicsOptions options_;
  PhysicsListMessenger* messenger_ = nullptr;
  G4RunManager* runManager_ = nullptr;
};

const ::testing::Environment* const kExtensionWorld =
    ::testing::AddGlobalTestEnvironment(new ExtensionWorld);

std::string Words(const G4ThreeVector& v) {
  return std::to_string(v.x()) + " " + std::to_string(v.y()) + " " + std::to_string(v.z());
}

// Shoots the particles from the given place and records what happens to them.
void Shoot(const std::string& particle, G4double energy, const G4ThreeVector& where,
           const G4ThreeVector& polarisation, G4int events) {
  Decays().clear();
  Primary() = PrimaryTrack();
  for (const std::string& command :
       {"/gun/particle " + particle, "/gun/energy " + std::to_string(energy / keV) + " keV",
        "/gun/position " + Words(where / mm) + " mm", std::string("/gun/direction 1 0 0"),
        "/gun/polarization " + Words(polarisation), "/run/beamOn " + std::to_string(events)}) {
    ASSERT_EQ(Apply(command), 0) << command;
  }
}

// Stops the muons at the given place with the given polarisation and records their decays.
void DecayAtRest(const std::string& particle, const G4ThreeVector& where,
                 const G4ThreeVector& polarisation, G4int events) {
  Shoot(particle, 0.0, where, polarisation, events);
  ASSERT_EQ(static_cast<G4int>(Decays().size()), events);
}

// Chi-square, over time bins of 400 ns (the last one open), of the decays' cosines with the
// axis against the prediction polarisation(t) a(x) / 3 per decay, where polarisation(t) is the
// spin's component along the axis. A cosine of expected value mu has variance 1/3 - mu^2.
G4double ChiSquare(const G4ThreeVector& axis, const std::function<G4double(G4double)>& polarisation,
                   G4int& bins) {
  constexpr G4int kBins = 12;
  std::vector<G4double> sum(kBins, 0.0), variance(kBins, 0.0);
  for (const Decay& decay : Decays()) {
    const G4int bin = std::min(kBins - 1, static_cast<G4int>(decay.time / (400 * ns)));
    const G4double mu = polarisation(decay.time) * decay.asymmetry / 3;
    sum[bin] += decay.direction.dot(axis) - mu;
    variance[bin] += 1.0 / 3.0 - mu * mu;
  }
  G4double chi2 = 0;
  bins = kBins;
  for (G4int b = 0; b < kBins; ++b) chi2 += sum[b] * sum[b] / variance[b];
  return chi2;
}

constexpr G4int kEvents = 60000;

TEST(PhysicsExtensionsRun, NeutronsEndAtTheTimeCut) {
  // A 1 eV neutron crosses the vacuum at 13.83 mm per microsecond until the cut kills it.
  for (const std::string cut : {"", "2.5 us"}) {
    if (!cut.empty()) {
      ASSERT_EQ(Apply("/tarvo/physics/neutronTimeCut " + cut), 0);
    }
    const G4double maxTime = cut.empty() ? 10 * microsecond : 2.5 * microsecond;
    Shoot("neutron", 1 * eV, G4ThreeVector(), G4ThreeVector(), 1);
    const G4double speed = c_light * std::sqrt(2 * eV / G4Neutron::Definition()->GetPDGMass());
    EXPECT_NEAR(Primary().endTime, maxTime, 1e-6 * ns) << cut;
    EXPECT_NEAR(Primary().end.x(), maxTime * speed, 1e-4 * mm) << cut;
    EXPECT_EQ(Primary().endStatus, fStopAndKill);
    EXPECT_EQ(Primary().endProcess, "MaxTimeCuts");
  }
  ASSERT_EQ(Apply("/tarvo/physics/neutronTimeCut 10 us"), 0);
}

TEST(PhysicsExtensionsRun, StepMaxFollowsItsCommandBetweenRuns) {
  // A 10 MeV mu+ from the centre leaves the world after 1 m of vacuum.
  Shoot("mu+", 10 * MeV, G4ThreeVector(), G4ThreeVector(), 1);
  EXPECT_EQ(Primary().steps, 1);
  ASSERT_EQ(Apply("/tarvo/physics/stepMax 3 cm"), 0);
  Shoot("mu+", 10 * MeV, G4ThreeVector(), G4ThreeVector(), 1);
  EXPECT_EQ(Primary().steps, 34);  // 33 of 3 cm, then the last centimetre
  EXPECT_NEAR(Primary().longestStep, 3 * cm, 1e-9 * mm);
  EXPECT_NEAR(Primary().end.x(), 1 * m, 1e-9 * mm);
  ASSERT_EQ(Apply("/tarvo/physics/stepMax 1 km"), 0);
  // What shapes decay tables and process lists waits for the next initialisation.
  EXPECT_EQ(Apply("/tarvo/physics/heavyNeutrinoBR 0.1"), fIllegalApplicationState);
  EXPECT_EQ(Apply("/tarvo/physics/radiativeMuonCapture true"), fIllegalApplicationState);
}

TEST(DecayWithSpinDepol, MuPlusInScintillatorLosesItsPolarisationWithTime) {
  struct Case {
    const char* particle;
    G4ThreeVector where;
    G4double sign;            // e+ along the spin, e- against it
    G4double depolarisation;  // 1 / lifetime of the polarisation
  };
  const G4ThreeVector spin(0, 0, 1);
  for (const Case& c : {Case{"mu+", kInScintillator, 1, 1 / (1000 * ns)},
                        Case{"mu+", kInSilicon, 1, 0}, Case{"mu-", kInScintillator, -1, 0}}) {
    SCOPED_TRACE(std::string(c.particle) + (c.where == kInSilicon ? " in silicon" : ""));
    DecayAtRest(c.particle, c.where, spin, kEvents);
    G4int bins = 0;
    const G4double chi2 = ChiSquare(
        spin, [&](G4double t) { return c.sign * std::exp(-t * c.depolarisation); }, bins);
    EXPECT_GT(gsl_cdf_chisq_Q(chi2, bins), 1e-3) << "chi2 = " << chi2;
  }
  // A polarisation lifetime of 2000 ns (one reversal lost) would be rejected.
  DecayAtRest("mu+", kInScintillator, spin, kEvents);
  G4int bins = 0;
  const G4double chi2 = ChiSquare(
      spin, [](G4double t) { return std::exp(-t / (2000 * ns)); }, bins);
  EXPECT_LT(gsl_cdf_chisq_Q(chi2, bins), 1e-6) << "chi2 = " << chi2;
}

TEST(DecayWithSpinDepol, SpinPrecessesInAUniformField) {
  // 4 mT along x turns the spin once in 1844 ns: omega = -1.001165922 * 850.62 * B per ns.
  const G4ThreeVector B(4 * tesla / 1000, 0, 0);
  const G4double omega = 1.001165922 * 850.62 * B.mag();
  G4UniformMagField field(B);
  G4FieldManager* manager = G4TransportationManager::GetTransportationManager()->GetFieldManager();
  manager->SetDetectorField(&field);
  // In silicon the spin only turns: from z towards +y (a right-handed turn by -omega t about x).
  DecayAtRest("mu+", kInSilicon, G4ThreeVector(0, 0, 1), kEvents);
  G4int bins = 0;
  const G4double chi2z = ChiSquare(
      G4ThreeVector(0, 0, 1), [&](G4double t) { return std::cos(omega * t); }, bins);
  const G4double chi2y = ChiSquare(
      G4ThreeVector(0, 1, 0), [&](G4double t) { return std::sin(omega * t); }, bins);
  EXPECT_GT(gsl_cdf_chisq_Q(chi2z, bins), 1e-3) << "chi2 = " << chi2z;
  EXPECT_GT(gsl_cdf_chisq_Q(chi2y, bins), 1e-3) << "chi2 = " << chi2y;

  // In the scintillator the spin turns and is reversed as well.
  DecayAtRest("mu+", kInScintillator, G4ThreeVector(0, 0, 1), kEvents);
  const G4double chi2depol = ChiSquare(
      G4ThreeVector(0, 1, 0),
      [&](G4double t) { return std::sin(omega * t) * std::exp(-t / (1000 * ns)); }, bins);
  EXPECT_GT(gsl_cdf_chisq_Q(chi2depol, bins), 1e-3) << "chi2 = " << chi2depol;
  {
    CoutCapture quiet;
    manager->SetDetectorField(nullptr);
  }
}

TEST(DecayWithSpinDepol, UnpolarisedMuonsDecayIsotropically) {
  DecayAtRest("mu+", kInScintillator, G4ThreeVector(), kEvents);
  G4ThreeVector sum;
  for (const Decay& decay : Decays()) sum += decay.direction;
  // The mean of N isotropic unit vectors has an rms length of 1 / sqrt(N).
  EXPECT_LT((sum / kEvents).mag(), 4 / std::sqrt(1.0 * kEvents));
}

TEST(DecayWithSpinDepol, PrecessionTurnsTheTrackSpinAboutTheField) {
  auto* muon = new G4DynamicParticle(G4MuonPlus::Definition(), G4ThreeVector(0, 0, 1), 0.0);
  muon->SetPolarization(G4ThreeVector(0, 0, 1));
  G4Track track(muon, 0.0, G4ThreeVector());
  G4Step step;
  step.SetTrack(&track);
  G4DecayWithSpinDepol decay;
  decay.SetVerboseLevel(3);
  const G4double B = 1 * tesla / 1000;
  const G4double deltaTime = 100 * ns;
  const G4double angle = -1.001165922 * 850.62 * B * deltaTime;
  CoutCapture capture;
  const G4ThreeVector spin = decay.Spin_Precession(step, G4ThreeVector(0, 0, 2 * B), deltaTime);
  EXPECT_EQ(spin, G4ThreeVector(0, 0, 1));  // a spin along B stays
  muon->SetPolarization(G4ThreeVector(1, 0, 0));
  const G4ThreeVector turned = decay.Spin_Precession(step, G4ThreeVector(0, 0, B), deltaTime);
  EXPECT_NEAR(turned.x(), std::cos(angle), 1e-12);
  EXPECT_NEAR(turned.y(), std::sin(angle), 1e-12);
  EXPECT_NE(capture.Out().find("AT REST::: PARAMETERS \nInitial spin  : (1,0,0)\nDelta time    : "
                               "100\nRotation angle: "),
            std::string::npos)
      << capture.Out();
  EXPECT_NE(capture.Out().find("Checked norms : 1 1\n"), std::string::npos);
  // The random spin is a unit vector.
  EXPECT_NEAR(decay.GetRandomSpin().mag(), 1.0, 1e-12);
  EXPECT_EQ(decay.GetProcessSubType(), 202);
  EXPECT_EQ(decay.GetProcessName(), "DecayWithSpin");
}

TEST(DecayWithSpinDepol, EveryChannelReceivesThePolarisation) {
  // Two channels: whichever G4Decay draws must carry the spin of the muon that decays.
  G4ParticleDefinition* muon = G4MuonPlus::Definition();
  G4DecayTable* original = muon->GetDecayTable();
  auto* table = new G4DecayTable;
  table->Insert(new G4MuonDecayChannel("mu+", 0.5));
  table->Insert(new G4MuonDecayChannel("mu+", 0.5));
  muon->SetDecayTable(table);
  G4DecayWithSpinDepol decay;
  for (const G4ThreeVector& spin :
       {G4ThreeVector(1, 0, 0), G4ThreeVector(0, 1, 0), G4ThreeVector(0, 0, -1)}) {
    auto* particle = new G4DynamicParticle(muon, G4ThreeVector(0, 0, 1), 0.0);
    particle->SetPolarization(spin);
    G4Track track(particle, 0.0, G4ThreeVector());
    track.SetTrackStatus(fStopButAlive);
    G4Step step;
    step.SetTrack(&track);
    G4ForceCondition condition = NotForced;
    decay.StartTracking(&track);
    decay.AtRestGetPhysicalInteractionLength(track, &condition);
    G4VParticleChange* change = decay.AtRestDoIt(track, step);
    for (G4int i = 0; i < table->entries(); ++i) {
      EXPECT_EQ(table->GetDecayChannel(i)->GetPolarization(), spin) << "channel " << i;
    }
    for (G4int i = 0; i < change->GetNumberOfSecondaries(); ++i) delete change->GetSecondary(i);
    change->Clear();
  }
  muon->SetDecayTable(original);
  delete table;
}

}  // namespace
