// detsim's per-event output on top of the transport, through the full detector: events per
// second, and heap allocations per step in the truth stepping action (none expected) and per
// event in the event action (ROOT allocates when a basket of the ntuple or tree is written),
// for geantinos along the axis and for stopped pi+ decaying to mu+ and e+. The first events,
// which size pools and vectors, are run before counting. The runs' files go to a temporary
// directory that is removed at the end. Prints the figures.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllocationCounter.hh"
#include "DetectorConstruction.hh"
#include "EventAction.hh"
#include "G4Event.hh"
#include "G4ParticleGun.hh"
#include "G4RunManager.hh"
#include "G4UImanager.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "PhysicsList.hh"
#include "RunAction.hh"
#include "StackingAction.hh"
#include "SteppingAction.hh"

namespace {

class Gun : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

struct Counts {
  long steps = 0;
  long stepAllocations = 0;
  long events = 0;
  long eventAllocations = 0;
};
Counts gCounts;

class CountingSteppingAction : public SteppingAction {
 public:
  using SteppingAction::SteppingAction;
  void UserSteppingAction(const G4Step* step) override {
    const long before = HeapAllocations();
    SteppingAction::UserSteppingAction(step);
    gCounts.stepAllocations += HeapAllocations() - before;
    ++gCounts.steps;
  }
};

class CountingEventAction : public EventAction {
 public:
  using EventAction::EventAction;
  void EndOfEventAction(const G4Event* event) override {
    const long before = HeapAllocations();
    EventAction::EndOfEventAction(event);
    gCounts.eventAllocations += HeapAllocations() - before;
    ++gCounts.events;
  }
};

void Apply(const std::string& command) {
  if (G4UImanager::GetUIpointer()->ApplyCommand(command) != 0) {
    std::fprintf(stderr, "bench_detsim_output: command refused: %s\n", command.c_str());
    std::exit(1);
  }
}

void Measure(const char* label, int events) {
  Apply("/run/beamOn 1000");  // warm-up
  gCounts = Counts{};
  const auto start = std::chrono::steady_clock::now();
  Apply("/run/beamOn " + std::to_string(events));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%-30s %8.0f events/s  %6.3f allocations/step (stepping)  %6.2f allocations/event "
      "(event action)\n",
      label, events / seconds, static_cast<double>(gCounts.stepAllocations) / gCounts.steps,
      static_cast<double>(gCounts.eventAllocations) / gCounts.events);
}

}  // namespace

int main() {
  const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                     ("bench_detsim_output_" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  std::filesystem::current_path(work);
  ::setenv("MCOUTPUT", "bench", 1);

  auto* runManager = new G4RunManager;
  runManager->SetUserInitialization(new DetectorConstruction);
  runManager->SetUserInitialization(new PhysicsList);
  runManager->SetUserAction(new Gun);
  runManager->SetUserAction(new StackingAction);
  auto* run = new RunAction;
  auto* stepping = new CountingSteppingAction(run);
  runManager->SetUserAction(run);
  runManager->SetUserAction(stepping);
  runManager->SetUserAction(new CountingEventAction(run, stepping));
  Apply("/run/initialize");

  Apply("/gun/particle geantino");
  Apply("/gun/energy 100 MeV");
  Apply("/gun/position 0.3 0.7 -600 mm");
  Apply("/gun/direction 0 0 1");
  Measure("geantino along the axis", 20000);

  Apply("/gun/particle pi+");
  Apply("/gun/energy 0");
  Apply("/gun/position 1 2 0.5 mm");
  Measure("stopped pi+ -> mu+ -> e+", 20000);

  delete runManager;
  std::filesystem::remove_all(work);
  return 0;
}
