// A small user program written only against the toolkit's Geant4 headers: a vacuum world (20 km
// half-size, so muons from stopped pions decay in flight inside it) with an air box holding
// three touching sensitive plastic slabs along z; decay physics (with spin decay for mu+ when
// asked) and the step limiter; a particle gun; actions that record what the kernel did.

#ifndef tests_toolkit_run_KernelTestProgram_hh
#define tests_toolkit_run_KernelTestProgram_hh

#include <string>
#include <vector>

#include "G4ApplicationState.hh"
#include "G4ClassificationOfNewTrack.hh"
#include "G4StepStatus.hh"
#include "G4ThreeVector.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VUserActionInitialization.hh"
#include "G4VUserDetectorConstruction.hh"

namespace kerneltest {

constexpr double kSlabHalfThickness = 5.;  // mm
constexpr int kSlabs = 3;

struct StepRecord {
  int trackID;
  std::string particle;
  std::string preVolume;
  std::string postVolume;  // "" outside the world
  G4StepStatus status;
  std::string process;  // the process that limited the step
  double length;
  G4ThreeVector prePosition;
  G4ThreeVector postPosition;
};

struct HitRecord {
  int trackID;
  int copyNumber;
  std::string volume;
  std::string preStepProcess;  // "" for a track's first step
  int preStepProcessType;      // -1 without a process
  double length;
  std::string coupleMaterial;  // "" without a material-cuts couple
};

struct TrackRecord {
  int trackID;
  int parentID;
  std::string particle;
  std::string creator;  // "" for primaries
  double startTime;     // global, ns
  double endTime;       // global, ns
  double endProperTime;
  double startKineticEnergy;
  G4ThreeVector startDirection;
  int endStatus;
};

// What the kernel did in the last run; cleared at each run start.
struct Recorder {
  std::vector<StepRecord> steps;
  std::vector<HitRecord> hits;
  std::vector<TrackRecord> tracks;
  std::vector<G4ApplicationState> statesAtRunStart;
  std::vector<G4ApplicationState> statesAtEventStart;
  // Per event, the number of points of each stored trajectory.
  std::vector<std::vector<int>> trajectoryPoints;
  int events = 0;
  // Record steps and hits (off for the long decay runs).
  bool recordSteps = true;
  // Secondaries are classified with this, primaries stay urgent.
  G4ClassificationOfNewTrack secondaries = fUrgent;
  void Clear();
};

Recorder& Record();

class SlabDetector : public G4VUserDetectorConstruction {
 public:
  G4VPhysicalVolume* Construct() override;
  void ConstructSDandField() override;
};

class DecayPhysicsList : public G4VModularPhysicsList {
 public:
  // With spinDecay, mu+ decays through G4DecayWithSpin (its polarisation reaches the channel).
  explicit DecayPhysicsList(bool spinDecay = false);
  void ConstructProcess() override;

 private:
  bool fSpinDecay;
};

class RecordingActions : public G4VUserActionInitialization {
 public:
  void Build() const override;
};

}  // namespace kerneltest

#endif
