// The transport kernel's event loop: events per second and heap allocations per event, for
// geantinos through the slab stack (tracking and navigation only) and for stopped pi+ decaying
// to mu+ and e+ (secondaries, decays, stacking), on the kernel tests' program. Allocations are
// counted by replacing the global operator new; the first events (which size the process
// lists, secondary vectors and pools) are run before counting. Prints the figures.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "AllocationCounter.hh"
#include "G4RunManager.hh"
#include "G4UImanager.hh"
#include "KernelTestProgram.hh"

namespace {

void Apply(const char* command) {
  if (G4UImanager::GetUIpointer()->ApplyCommand(command) != 0) {
    std::fprintf(stderr, "bench_kernel: command refused: %s\n", command);
    std::exit(1);
  }
}

void Measure(const char* label, int events) {
  Apply("/run/beamOn 1000");  // warm-up: pools and vectors reach their working size
  const std::string beamOn = "/run/beamOn " + std::to_string(events);
  const long before = HeapAllocations();
  const auto start = std::chrono::steady_clock::now();
  Apply(beamOn.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long counted = HeapAllocations() - before;
  std::printf("%-34s %9.0f events/s   %7.2f allocations/event\n", label, events / seconds,
              static_cast<double>(counted) / events);
}

}  // namespace

int main() {
  auto* runManager = new G4RunManager;
  runManager->SetUserInitialization(new kerneltest::SlabDetector);
  runManager->SetUserInitialization(new kerneltest::DecayPhysicsList);
  runManager->SetUserInitialization(new kerneltest::RecordingActions);
  Apply("/run/initialize");
  kerneltest::Record().recordSteps = false;

  Apply("/gun/particle geantino");
  Apply("/gun/energy 1 GeV");
  Apply("/gun/position 0 0 -1 m");
  Apply("/gun/direction 0 0 1");
  Measure("geantino through 3 slabs", 200000);

  Apply("/gun/particle pi+");
  Apply("/gun/energy 0");
  Apply("/gun/position 0 0 -1 km");
  Measure("stopped pi+ -> mu+ -> e+ chain", 100000);
  delete runManager;
  return 0;
}
