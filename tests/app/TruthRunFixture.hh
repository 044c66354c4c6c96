// Test fixture for runs through the full detector with detsim's run, event and stepping actions
// around a particle gun (/gun/ commands), in a working directory of its own (OutputFixture).
// The physics is fixed, so that the checks do not change as detsim's physics list grows:
// transportation and decay, with two test-only additions: muons can lose a fixed energy per
// millimetre, so that they stop, and charged particles can deposit a fixed energy per millimetre
// without slowing, so that they leave hits. Checks of physics still to come use detsim's own
// physics list instead.

#ifndef tests_app_TruthRunFixture_hh
#define tests_app_TruthRunFixture_hh

#include <memory>
#include <string>
#include <vector>

#include "ConstantDeposit.hh"
#include "ContinuousSlowingDown.hh"
#include "DetectorConstruction.hh"
#include "EventAction.hh"
#include "G4DecayPhysics.hh"
#include "G4Event.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleGun.hh"
#include "G4ParticleTable.hh"
#include "G4ProcessManager.hh"
#include "G4RunManager.hh"
#include "G4UImanager.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "OutputFixture.hh"
#include "PhysicsList.hh"
#include "RunAction.hh"
#include "StackingAction.hh"
#include "SteppingAction.hh"
#include "support/CoutCapture.hh"

class TestGun : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

struct TestPhysicsSettings {
  G4double muonLoss = 0.;        // per mm; muons slow down and stop when positive
  G4double chargedDeposit = 0.;  // per mm; every charged particle deposits when positive
};

class TestPhysics : public G4VModularPhysicsList {
 public:
  explicit TestPhysics(const TestPhysicsSettings& settings) : fSettings(settings) {
    RegisterPhysics(new G4DecayPhysics);
  }
  void ConstructProcess() override {
    G4VModularPhysicsList::ConstructProcess();
    G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
    particles->reset();
    while ((*particles)()) {
      G4ParticleDefinition* particle = particles->value();
      G4ProcessManager* manager = particle->GetProcessManager();
      const G4bool muon =
          particle == G4MuonPlus::Definition() || particle == G4MuonMinus::Definition();
      if (muon && fSettings.muonLoss > 0.) {
        manager->AddContinuousProcess(new ContinuousSlowingDown(fSettings.muonLoss));
      }
      if (particle->GetPDGCharge() != 0. && fSettings.chargedDeposit > 0.) {
        manager->AddContinuousProcess(new ConstantDeposit(fSettings.chargedDeposit));
      }
    }
  }

 private:
  TestPhysicsSettings fSettings;
};

class TruthRunFixture : public OutputFixture {
 protected:
  void TearDown() override {
    delete fRunManager;
    OutputFixture::TearDown();
  }

  void Start(const TestPhysicsSettings& physics = {}) { Start(new TestPhysics(physics)); }
  void StartWithDetsimPhysics() { Start(new PhysicsList); }

  void Start(G4VUserPhysicsList* physics) {
    CoutCapture quiet;
    fRunManager = new G4RunManager;
    fRunManager->SetUserInitialization(new DetectorConstruction);
    fRunManager->SetUserInitialization(physics);
    fRunManager->SetUserAction(new TestGun);
    fRunManager->SetUserAction(new StackingAction);
    fRunAction = new RunAction;
    fSteppingAction = new SteppingAction(fRunAction);
    fRunManager->SetUserAction(fRunAction);
    fRunManager->SetUserAction(fSteppingAction);
    fRunManager->SetUserAction(new EventAction(fRunAction, fSteppingAction));
    fRunManager->Initialize();
  }

  // Applies the commands, then runs `events` events, keeping the printout in `printed`;
  // returns the run's file.
  std::unique_ptr<OutputFile> Run(const std::vector<std::string>& commands, int events,
                                  std::string* printed = nullptr) {
    CoutCapture capture;
    for (const std::string& command : commands) {
      EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand(command), 0) << command;
    }
    fRunManager->BeamOn(events);
    if (printed != nullptr) {
      *printed = capture.Out();
    }
    return std::make_unique<OutputFile>(fRunAction->GetFileName());
  }

  G4RunManager* fRunManager = nullptr;
  // Owned by the run manager.
  RunAction* fRunAction = nullptr;
  SteppingAction* fSteppingAction = nullptr;
};

#endif
