// emtest: the electromagnetic physics seen from outside, as Geant4's TestEm examples show it.
//   emtest tables --material M --particle P [--cut L] [--energies E1,E2,...]
//     prints stopping powers, CSDA ranges and cross sections per volume;
//   emtest slab --material M --thickness L [--radius R] --particle P (--energy E | --momentum P)
//               --events N [--cut L] [--no-decay] [--seed S] [--root FILE]
//     shoots a pencil beam along the axis of a slab in vacuum and prints one JSON object.
// The toolkit's own output goes to standard error, so standard output holds only the results.
// Refused input gives a message and exit status 1.

#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "EmTestOptions.hh"
#include "EmTestPhysicsList.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4RunManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4UImanager.hh"
#include "G4UIsession.hh"
#include "PencilBeam.hh"
#include "Randomize.hh"
#include "SlabDetector.hh"
#include "SlabEventAction.hh"
#include "SlabRecorder.hh"
#include "SlabSummary.hh"
#include "TablesPrinter.hh"

namespace {

// Sends the toolkit's output to standard error.
class StderrSession : public G4UIsession {
 public:
  G4int ReceiveG4cout(const G4String& message) override {
    std::cerr << message << std::flush;
    return 0;
  }
  G4int ReceiveG4cerr(const G4String& message) override {
    std::cerr << message << std::flush;
    return 0;
  }
};

int Refuse(const std::string& message) {
  std::cerr << "emtest: " << message << "\n" << EmTestOptions::Usage();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  EmTestOptions options;
  try {
    options = EmTestOptions::Parse(argc, argv);
  } catch (const OptionError& error) {
    return Refuse(error.what());
  }

  StderrSession session;
  G4UImanager::GetUIpointer()->SetCoutDestination(&session);
  G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(options.material);
  if (material == nullptr) {
    return Refuse("--material: '" + options.material + "' is not a NIST material");
  }

  auto runManager = std::make_unique<G4RunManager>();
  runManager->SetVerboseLevel(0);
  auto* physics = new EmTestPhysicsList;
  runManager->SetUserInitialization(physics);
  G4ParticleDefinition* particle =
      G4ParticleTable::GetParticleTable()->FindParticle(options.particle);
  if (particle == nullptr || particle->IsShortLived()) {
    return Refuse("--particle: '" + options.particle + "' is not a particle of the physics list");
  }
  if (options.cut > 0.) physics->SetDefaultCutValue(options.cut);

  const bool slab = options.mode == EmTestOptions::Mode::slab;
  const double thickness = slab ? options.thickness : 10. * cm;
  auto* detector = new SlabDetector(material, thickness, options.radius);
  runManager->SetUserInitialization(detector);
  if (options.seed >= 0) CLHEP::HepRandom::setTheSeed(options.seed);

  if (!slab) {
    runManager->Initialize();
    runManager->BeamOn(0);
    TablesPrinter(particle, material).Print(std::cout, options.energies);
    return 0;
  }

  const double mass = particle->GetPDGMass();
  const double kineticEnergy =
      options.energy > 0. ? options.energy
                          : std::sqrt(options.momentum * options.momentum + mass * mass) - mass;
  runManager->SetUserAction(new PencilBeam(particle, kineticEnergy, thickness));
  runManager->Initialize();
  auto* recorder = new SlabRecorder(detector->Slab(), thickness, options.events);
  runManager->SetUserAction(recorder);
  runManager->SetUserAction(new SlabEventAction(recorder));
  if (!options.decay) G4UImanager::GetUIpointer()->ApplyCommand("/process/inactivate Decay");

  const std::clock_t start = std::clock();
  runManager->BeamOn(static_cast<G4int>(options.events));
  const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

  const SlabSummary summary(recorder->Events(), cpu);
  summary.WriteJson(std::cout);
  if (!options.rootFile.empty()) {
    try {
      summary.WriteRoot(options.rootFile);
    } catch (const std::runtime_error& error) {
      std::cerr << "emtest: " << error.what() << "\n";
      return 1;
    }
  }
  return 0;
}
