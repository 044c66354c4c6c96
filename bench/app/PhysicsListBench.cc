// Cost of detsim's physics list on a beam pi+ event, against lighter lists: a pi+ of 72 MeV/c
// from z = -600 mm along the axis through the full detector, stopping in the target and
// decaying to mu+ and e+, with the application's stacking action (neutrinos discarded). Lists:
//   em+decay   G4DecayPhysics and G4EmStandardPhysics
//   +hadronic  and the hadronic, stopping and photonuclear constructors of detsim's list
//   detsim     PhysicsList with its defaults (no heavy neutrino, no radiative capture)
// Each run is a forked process of its own (one run manager per process); the lists take turns,
// five times each, and the fastest run of each (process CPU time, less disturbed by other
// programs than the wall clock) is printed with its excess over em+decay and its steps per
// event.
// Usage: bench_physics_list [EVENTS [LIST]] (2000 events by default); with a LIST, only that
// list runs, in this process (for a profiler).

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "DetectorConstruction.hh"
#include "G4DecayPhysics.hh"
#include "G4EmExtraPhysics.hh"
#include "G4EmStandardPhysics.hh"
#include "G4Event.hh"
#include "G4HadronElasticPhysics.hh"
#include "G4HadronPhysicsQGSP_BIC.hh"
#include "G4ParticleGun.hh"
#include "G4PionPlus.hh"
#include "G4RunManager.hh"
#include "G4StoppingPhysics.hh"
#include "G4SystemOfUnits.hh"
#include "G4UserSteppingAction.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "G4ios.hh"
#include "PhysicsList.hh"
#include "Randomize.hh"
#include "StackingAction.hh"

namespace {

const char* const kLists[] = {"em+decay", "+hadronic", "detsim"};

class ReferenceList : public G4VModularPhysicsList {
 public:
  explicit ReferenceList(G4bool hadronic) {
    RegisterPhysics(new G4DecayPhysics(0));
    RegisterPhysics(new G4EmStandardPhysics(0));
    if (!hadronic) return;
    RegisterPhysics(new G4EmExtraPhysics(0));
    RegisterPhysics(new G4HadronElasticPhysics(0));
    RegisterPhysics(new G4HadronPhysicsQGSP_BIC(0));
    RegisterPhysics(new G4StoppingPhysics(0));
  }
};

class BeamPion : public G4VUserPrimaryGeneratorAction {
 public:
  BeamPion() {
    const G4double mass = G4PionPlus::Definition()->GetPDGMass();
    fGun.SetParticleDefinition(G4PionPlus::Definition());
    fGun.SetParticleEnergy(std::sqrt(72 * MeV * 72 * MeV + mass * mass) - mass);
    fGun.SetParticlePosition(G4ThreeVector(0, 0, -600 * mm));
    fGun.SetParticleMomentumDirection(G4ThreeVector(0, 0, 1));
  }
  void GeneratePrimaries(G4Event* event) override { fGun.GeneratePrimaryVertex(event); }

 private:
  G4ParticleGun fGun{1};
};

class StepCounter : public G4UserSteppingAction {
 public:
  void UserSteppingAction(const G4Step*) override { ++steps; }
  long steps = 0;
};

struct Cost {
  double microseconds;  // CPU time per event
  double steps;         // per event
};

double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e6 + now.tv_nsec * 1e-3;
}

// The cost per event of one list, after 50 events that fill the pools.
Cost RunOne(const std::string& list, int events) {
  G4cout.setstate(std::ios::failbit);  // the lists' and the detector's printout
  auto* runManager = new G4RunManager;
  runManager->SetUserInitialization(new DetectorConstruction);
  if (list == "detsim") {
    runManager->SetUserInitialization(new PhysicsList);
  } else {
    runManager->SetUserInitialization(new ReferenceList(list == "+hadronic"));
  }
  runManager->SetUserAction(new BeamPion);
  runManager->SetUserAction(new StackingAction);
  auto* counter = new StepCounter;
  runManager->SetUserAction(counter);
  runManager->Initialize();
  G4Random::setTheSeed(271828);
  runManager->BeamOn(50);
  counter->steps = 0;
  const double start = CpuMicroseconds();
  runManager->BeamOn(events);
  return {(CpuMicroseconds() - start) / events, static_cast<double>(counter->steps) / events};
}

// Runs the list in a child process; its cost, with a negative time when the child failed.
Cost RunInChild(const std::string& list, int events) {
  Cost cost{-1, 0};
  int fds[2];
  if (pipe(fds) != 0) return cost;
  const pid_t pid = fork();
  if (pid < 0) return cost;
  if (pid == 0) {
    close(fds[0]);
    const Cost measured = RunOne(list, events);
    const bool written = write(fds[1], &measured, sizeof measured) == sizeof measured;
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  if (read(fds[0], &cost, sizeof cost) != sizeof cost) cost.microseconds = -1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) cost.microseconds = -1;
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const long events = argc >= 2 ? std::strtol(argv[1], nullptr, 10) : 2000;
  const bool known =
      argc < 3 || std::find_if(std::begin(kLists), std::end(kLists), [&](const char* l) {
                    return std::string(l) == argv[2];
                  }) != std::end(kLists);
  if (argc > 3 || events < 1 || events > 10000000 || !known) {
    std::fprintf(stderr,
                 "Usage: bench_physics_list [EVENTS [LIST]], 1 to 10^7 events, LIST one of "
                 "em+decay, +hadronic, detsim\n");
    return 2;
  }
  if (argc == 3) {
    const Cost cost = RunOne(argv[2], static_cast<int>(events));
    std::printf("%s: %.1f us CPU per event, %.1f steps per event\n", argv[2], cost.microseconds,
                cost.steps);
    return 0;
  }
  std::map<std::string, Cost> fastest;
  for (int round = 0; round < 5; ++round) {
    for (const char* list : kLists) {
      const Cost cost = RunInChild(list, static_cast<int>(events));
      if (cost.microseconds < 0) {
        std::fprintf(stderr, "bench_physics_list: the run of %s failed\n", list);
        return 1;
      }
      const auto found = fastest.find(list);
      if (found == fastest.end() || cost.microseconds < found->second.microseconds) {
        fastest[list] = cost;
      }
    }
  }
  std::printf("beam pi+ of 72 MeV/c through the full detector, %ld events per run, fastest of 5:\n",
              events);
  for (const char* list : kLists) {
    const Cost& cost = fastest[list];
    std::printf("  %-10s %9.1f us CPU per event  %+6.1f%% over em+decay  %8.1f steps per event\n",
                list, cost.microseconds,
                100 * (cost.microseconds / fastest["em+decay"].microseconds - 1), cost.steps);
  }
  return 0;
}
