/*
 * Implements the recording test program: a vacuum world holding an air stack of three sensitive
 * plastic slabs, a decay physics list that can swap mu+ decay for spin decay, and user actions
 * that all write into one process-wide Recorder. The run action clears the Recorder at each run
 * start, so its contents cover only the latest run. The event, stepping, tracking and stacking
 * actions and the slabs' sensitive detector then append to it as the kernel calls them. Step and
 * hit recording both obey recordSteps, and the stacking action reads secondaries to classify each
 * non-primary track.
 */
#include "KernelTestProgram.hh"

#include "G4Box.hh"
#include "G4DecayPhysics.hh"
#include "G4DecayWithSpin.hh"
#include "G4Event.hh"
#include "G4HCofThisEvent.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4MuonPlus.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleGun.hh"
#include "G4ProcessManager.hh"
#include "G4SDManager.hh"
#include "G4StateManager.hh"
#include "G4Step.hh"
#include "G4StepLimiterPhysics.hh"
#include "G4SystemOfUnits.hh"
#include "G4THitsCollection.hh"
#include "G4Track.hh"
#include "G4TrajectoryContainer.hh"
#include "G4UserEventAction.hh"
#include "G4UserRunAction.hh"
#include "G4UserStackingAction.hh"
#include "G4UserSteppingAction.hh"
#include "G4UserTrackingAction.hh"
#include "G4VHit.hh"
#include "G4VProcess.hh"
#include "G4VSensitiveDetector.hh"
#include "G4VTouchable.hh"
#include "G4VUserPrimaryGeneratorAction.hh"

namespace kerneltest {

// Empties every record list and the event count but leaves the recordSteps and secondaries
// settings as they are, so a test's choice of them survives the clear made at run start.
void Recorder::Clear() {
  steps.clear();
  hits.clear();
  tracks.clear();
  statesAtRunStart.clear();
  statesAtEventStart.clear();
  trajectoryPoints.clear();
  events = 0;
}

// Function-local static: one Recorder for the whole process, built on first call and shared by
// every action and test.
Recorder& Record() {
  static Recorder recorder;
  return recorder;
}

namespace {

// A null process yields an empty name, which is how a track's first step and a primary's creator
// appear in the records.
std::string NameOf(const G4VProcess* process) {
  return process != nullptr ? std::string(process->GetProcessName()) : std::string();
}

class SlabHit : public G4VHit {};

class SlabSD : public G4VSensitiveDetector {
 public:
  // Naming one collection here lets GetCollectionID(0) resolve it when Initialize runs for each
  // event.
  SlabSD() : G4VSensitiveDetector("SlabSD") { collectionName.insert("slabCollection"); }

  void Initialize(G4HCofThisEvent* collections) override {
    // A fresh, empty collection is attached to each event; no SlabHit is ever inserted, since hit
    // data go to the Recorder instead.
    auto* collection = new G4THitsCollection<SlabHit>(SensitiveDetectorName, collectionName[0]);
    collections->AddHitsCollection(GetCollectionID(0), collection);
  }

 protected:
  G4bool ProcessHits(G4Step* step, G4TouchableHistory*) override {
    // Returning true without recording keeps the detector active while recordSteps is off.
    if (!Record().recordSteps) return true;
    const G4StepPoint* pre = step->GetPreStepPoint();
    // The pre-step point's defining process belongs to the previous step, so it is null on a
    // track's first step; the type is then stored as -1.
    const G4VProcess* process = pre->GetProcessDefinedStep();
    const G4MaterialCutsCouple* couple = pre->GetMaterialCutsCouple();
    Record().hits.push_back(
        {step->GetTrack()->GetTrackID(), pre->GetTouchable()->GetCopyNumber(),
         pre->GetTouchable()->GetVolume()->GetName(), NameOf(process),
         process != nullptr ? process->GetProcessType() : -1, step->GetStepLength(),
         couple != nullptr ? std::string(couple->GetMaterial()->GetName()) : std::string()});
    return true;
  }
};

class GunGenerator : public G4VUserPrimaryGeneratorAction {
 public:
  // One particle per vertex; the particle and its settings are left to /gun commands.
  GunGenerator() : fGun(new G4ParticleGun(1)) {}
  ~GunGenerator() override { delete fGun; }
  void GeneratePrimaries(G4Event* event) override { fGun->GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun* fGun;
};

class RunRecorder : public G4UserRunAction {
 public:
  void BeginOfRunAction(const G4Run*) override {
    // Clearing before sampling the state makes statesAtRunStart hold exactly one entry for the run
    // just begun.
    Record().Clear();
    Record().statesAtRunStart.push_back(G4StateManager::GetStateManager()->GetCurrentState());
  }
};

class EventRecorder : public G4UserEventAction {
 public:
  void BeginOfEventAction(const G4Event*) override {
    Record().statesAtEventStart.push_back(G4StateManager::GetStateManager()->GetCurrentState());
  }
  void EndOfEventAction(const G4Event* event) override {
    ++Record().events;
    std::vector<int> points;
    // With no stored trajectories the container is null, and the event still gets an empty list,
    // so trajectoryPoints keeps one entry per event.
    if (G4TrajectoryContainer* trajectories = event->GetTrajectoryContainer()) {
      for (G4VTrajectory* trajectory : *trajectories->GetVector()) {
        points.push_back(trajectory->GetPointEntries());
      }
    }
    Record().trajectoryPoints.push_back(points);
  }
};

class StepRecorder : public G4UserSteppingAction {
 public:
  void UserSteppingAction(const G4Step* step) override {
    if (!Record().recordSteps) return;
    const G4StepPoint* post = step->GetPostStepPoint();
    // A step leaving the world has no post-step volume; it is recorded as an empty postVolume.
    const G4VPhysicalVolume* next = post->GetPhysicalVolume();
    Record().steps.push_back(
        {step->GetTrack()->GetTrackID(), step->GetTrack()->GetDefinition()->GetParticleName(),
         step->GetPreStepPoint()->GetPhysicalVolume()->GetName(),
         next != nullptr ? std::string(next->GetName()) : std::string(), post->GetStepStatus(),
         NameOf(post->GetProcessDefinedStep()), step->GetStepLength(),
         step->GetPreStepPoint()->GetPosition(), post->GetPosition()});
  }
};

class TrackRecorder : public G4UserTrackingAction {
 public:
  // Tracks are processed one at a time on a thread, so these members hold the start values of the
  // track that PostUserTrackingAction sees next.
  void PreUserTrackingAction(const G4Track* track) override {
    fStartTime = track->GetGlobalTime();
    fStartEnergy = track->GetKineticEnergy();
    fStartDirection = track->GetMomentumDirection();
  }
  void PostUserTrackingAction(const G4Track* track) override {
    Record().tracks.push_back(
        {track->GetTrackID(), track->GetParentID(), track->GetDefinition()->GetParticleName(),
         NameOf(track->GetCreatorProcess()), fStartTime, track->GetGlobalTime(),
         track->GetProperTime(), fStartEnergy, fStartDirection, track->GetTrackStatus()});
  }

 private:
  double fStartTime = 0.;
  double fStartEnergy = 0.;
  G4ThreeVector fStartDirection;
};

class StackRecorder : public G4UserStackingAction {
 public:
  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override {
    // Primaries, with parent ID 0, are always urgent, whatever secondaries holds.
    if (track->GetParentID() == 0) return fUrgent;
    if (Record().secondaries == fKill) {
      // Killed secondaries are still recorded as born, for branching counts.
      Record().tracks.push_back(
          {track->GetTrackID(), track->GetParentID(), track->GetDefinition()->GetParticleName(),
           NameOf(track->GetCreatorProcess()), track->GetGlobalTime(), track->GetGlobalTime(), 0.,
           track->GetKineticEnergy(), track->GetMomentumDirection(), -1});
    }
    // Every non-primary gets the Recorder's classification; under fKill it is never tracked, so
    // the record above, with equal start and end time and status -1, is its only entry.
    return Record().secondaries;
  }
};

}  // namespace

G4VPhysicalVolume* SlabDetector::Construct() {
  G4NistManager* nist = G4NistManager::Instance();
  auto* worldBox = new G4Box("World", 20. * km, 20. * km, 20. * km);
  auto* worldLog = new G4LogicalVolume(worldBox, nist->FindOrBuildMaterial("G4_Galactic"), "World");
  auto* world = new G4PVPlacement(nullptr, G4ThreeVector(), worldLog, "World", nullptr, false, 0);

  // The half-length along z is kSlabs times kSlabHalfThickness, 3 × 5 = 15 mm, so the slabs fill
  // the stack exactly.
  auto* stackBox = new G4Box("Stack", 50. * mm, 50. * mm, kSlabs * kSlabHalfThickness);
  auto* stackLog = new G4LogicalVolume(stackBox, nist->FindOrBuildMaterial("G4_AIR"), "Stack");
  new G4PVPlacement(nullptr, G4ThreeVector(), stackLog, "Stack", worldLog, false, 0);

  // Three slabs filling the stack along z: they touch each other and the stack's faces.
  auto* slabBox = new G4Box("Slab", 50. * mm, 50. * mm, kSlabHalfThickness);
  auto* slabLog =
      new G4LogicalVolume(slabBox, nist->FindOrBuildMaterial("G4_PLASTIC_SC_VINYLTOLUENE"), "Slab");
  for (int copy = 0; copy < kSlabs; ++copy) {
    // For 3 slabs of 5 mm half-thickness, copies 0, 1 and 2 are centred at z = -10, 0 and +10 mm,
    // together spanning -15 to +15 mm.
    const double z = (2 * copy - (kSlabs - 1)) * kSlabHalfThickness;
    new G4PVPlacement(nullptr, G4ThreeVector(0., 0., z), slabLog, "Slab", stackLog, false, copy);
  }
  return world;
}

void SlabDetector::ConstructSDandField() {
  G4SDManager* sdManager = G4SDManager::GetSDMpointer();
  // Reuses a detector already registered under this name; false suppresses the not-found warning,
  // so repeated calls never register a second SlabSD.
  G4VSensitiveDetector* sd = sdManager->FindSensitiveDetector("SlabSD", false);
  if (sd == nullptr) {
    sd = new SlabSD;
    sdManager->AddNewDetector(sd);
  }
  // The true flag lets the name match several logical volumes; only one is named Slab here.
  SetSensitiveDetector("Slab", sd, true);
}

DecayPhysicsList::DecayPhysicsList(bool spinDecay) : fSpinDecay(spinDecay) {
  SetVerboseLevel(0);
  RegisterPhysics(new G4DecayPhysics(0));
  RegisterPhysics(new G4StepLimiterPhysics);
}

void DecayPhysicsList::ConstructProcess() {
  // The base class first builds the processes of every registered constructor, so the standard
  // Decay process exists before it is removed below.
  G4VModularPhysicsList::ConstructProcess();
  if (!fSpinDecay) return;
  G4ProcessManager* manager = G4MuonPlus::Definition()->GetProcessManager();
  manager->RemoveProcess(manager->GetProcess("Decay"));
  RegisterProcess(new G4DecayWithSpin, G4MuonPlus::Definition());
}

void RecordingActions::Build() const {
  // After SetUserAction the run manager owns each of these actions.
  SetUserAction(new GunGenerator);
  SetUserAction(new RunRecorder);
  SetUserAction(new EventRecorder);
  SetUserAction(new StepRecorder);
  SetUserAction(new TrackRecorder);
  SetUserAction(new StackRecorder);
}

}  // namespace kerneltest
