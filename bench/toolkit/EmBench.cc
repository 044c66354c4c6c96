// The electromagnetic physics in emtest's slab set-up: initialisation time (tables of every
// couple), events per second and heap allocations per step, for stopping 75 MeV/c pi+ in 5 cm
// of PVT (decay off), 10 MeV e- through 0.3 mm of silicon, and 69.3 MeV e+ in the NaI crystal
// (a cylinder of radius 241.3 mm and length 481 mm); and for the photon processes and
// annihilation: 662 keV and 10 MeV photons in NaI, 1 MeV e+ stopping in PVT. Allocations are
// counted by replacing the global operator new, after warm-up events that size pools and vectors.
// Each configuration runs in a child process (a program has one run manager). Prints the figures;
// the targets (Geant4 11.4 with equivalent physics on these machines) are printed beside them.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "AllocationCounter.hh"
#include "EmTestPhysicsList.hh"
#include "G4NistManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4RunManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4UImanager.hh"
#include "G4coutDestination.hh"
#include "G4ios.hh"
#include "PencilBeam.hh"
#include "SlabDetector.hh"
#include "SlabEventAction.hh"
#include "SlabRecorder.hh"

namespace {

struct Configuration {
  const char* label;
  const char* material;
  double thickness;
  double radius;
  const char* particle;
  double momentum;
  int events;
  bool decay;
  double geant4EventsPerSecond;  // 0: no reference
};

class Silent : public G4coutDestination {
 public:
  G4int ReceiveG4cout(const G4String&) override { return 0; }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Run(const Configuration& c) {
  const auto setUp = std::chrono::steady_clock::now();
  auto* runManager = new G4RunManager;
  runManager->SetVerboseLevel(0);
  runManager->SetUserInitialization(new EmTestPhysicsList);
  G4ParticleDefinition* particle = G4ParticleTable::GetParticleTable()->FindParticle(c.particle);
  auto* detector = new SlabDetector(G4NistManager::Instance()->FindOrBuildMaterial(c.material),
                                    c.thickness, c.radius);
  runManager->SetUserInitialization(detector);
  const double mass = particle->GetPDGMass();
  runManager->SetUserAction(new PencilBeam(
      particle, std::sqrt(c.momentum * c.momentum + mass * mass) - mass, c.thickness));
  runManager->Initialize();
  auto* recorder = new SlabRecorder(detector->Slab(), c.thickness, 2 * c.events + 2000);
  runManager->SetUserAction(recorder);
  runManager->SetUserAction(new SlabEventAction(recorder));
  if (!c.decay) G4UImanager::GetUIpointer()->ApplyCommand("/process/inactivate Decay");
  runManager->BeamOn(0);
  const double initialisation = Seconds(setUp);

  runManager->BeamOn(c.events / 10 + 100);  // warm-up
  const long stepsBefore = recorder->Steps();
  const long allocationsBefore = HeapAllocations();
  const auto start = std::chrono::steady_clock::now();
  runManager->BeamOn(c.events);
  const double seconds = Seconds(start);
  const long steps = recorder->Steps() - stepsBefore;
  const long allocations = HeapAllocations() - allocationsBefore;
  std::fflush(stdout);
  char reference[32] = "";
  if (c.geant4EventsPerSecond > 0.) {
    std::snprintf(reference, sizeof reference, "(Geant4 %6.0f)", c.geant4EventsPerSecond);
  }
  std::printf(
      "%-36s init %5.2f s  %9.0f events/s %-15s  %6.1f steps/event  "
      "%8.5f allocations/step\n",
      c.label, initialisation, c.events / seconds, reference, static_cast<double>(steps) / c.events,
      steps > 0 ? static_cast<double>(allocations) / steps : 0.);
}

}  // namespace

int main() {
  Silent silent;
  G4iosSetDestination(&silent);
  const Configuration configurations[] = {
      {"pi+ 75 MeV/c stopping in 5 cm PVT", "G4_PLASTIC_SC_VINYLTOLUENE", 5. * cm, 0., "pi+",
       75. * MeV, 20000, false, 19000.},
      {"e- 10 MeV through 0.3 mm Si", "G4_Si", 0.3 * mm, 0., "e-",
       std::sqrt(10.511 * 10.511 - 0.511 * 0.511) * MeV, 50000, true, 50000.},
      {"e+ 69.3 MeV into the NaI crystal", "G4_SODIUM_IODIDE", 481. * mm, 241.3 * mm, "e+",
       69.3 * MeV, 2000, true, 1500.},
      {"gamma 662 keV into 2 cm NaI", "G4_SODIUM_IODIDE", 2. * cm, 0., "gamma", 0.662 * MeV, 100000,
       true, 0.},
      {"gamma 10 MeV into the NaI crystal", "G4_SODIUM_IODIDE", 481. * mm, 241.3 * mm, "gamma",
       10. * MeV, 5000, true, 0.},
      {"e+ 1 MeV stopping in 1 cm PVT", "G4_PLASTIC_SC_VINYLTOLUENE", 1. * cm, 0., "e+",
       std::sqrt(1.511 * 1.511 - 0.511 * 0.511) * MeV, 50000, true, 0.},
  };
  for (const Configuration& c : configurations) {
    const pid_t child = fork();
    if (child == 0) {
      Run(c);
      std::fflush(stdout);
      _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "bench_em: %s failed\n", c.label);
      return 1;
    }
  }
  G4iosSetDestination(nullptr);
  return 0;
}
