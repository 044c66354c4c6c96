// hadtest: prints the hadronic cross sections per atom that the physics list's processes give,
// per particle, element and kinetic energy, so that users can inspect them. Written against
// Geant4 11 only: it builds a run manager with the physics constructors detsim uses and asks
// G4HadronicProcessStore.
//   hadtest [-p PARTICLES] [-e ELEMENTS] [-E ENERGIES]
//     PARTICLES  comma-separated names (default pi+,pi-,proton,neutron,gamma)
//     ELEMENTS   comma-separated symbols (default H,C,O,Na,Al,Si,Fe,Zr,I,Cs)
//     ENERGIES   comma-separated kinetic energies in MeV (default 1,5,10,15,20,50,85,100,150,200)
// Columns: particle, element, energy (MeV), elastic, inelastic, capture and their sum (mb).

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "G4Box.hh"
#include "G4DecayPhysics.hh"
#include "G4Element.hh"
#include "G4EmExtraPhysics.hh"
#include "G4HadronElasticPhysics.hh"
#include "G4HadronPhysicsQGSP_BIC.hh"
#include "G4HadronicProcessStore.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4RunManager.hh"
#include "G4StoppingPhysics.hh"
#include "G4SystemOfUnits.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VUserDetectorConstruction.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "G4ios.hh"

namespace {

class VacuumWorld : public G4VUserDetectorConstruction {
 public:
  G4VPhysicalVolume* Construct() override {
    G4Material* vacuum = G4NistManager::Instance()->FindOrBuildMaterial("G4_Galactic");
    auto* logical =
        new G4LogicalVolume(new G4Box("World", 1. * m, 1. * m, 1. * m), vacuum, "World");
    return new G4PVPlacement(nullptr, G4ThreeVector(), logical, "World", nullptr, false, 0);
  }
};

class HadronicList : public G4VModularPhysicsList {
 public:
  HadronicList() {
    SetVerboseLevel(0);
    RegisterPhysics(new G4DecayPhysics(0));
    RegisterPhysics(new G4EmExtraPhysics(0));
    RegisterPhysics(new G4HadronElasticPhysics(0));
    RegisterPhysics(new G4HadronPhysicsQGSP_BIC(0));
    RegisterPhysics(new G4StoppingPhysics(0));
  }
};

class NoPrimaries : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event*) override {}
};

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream stream(list);
  std::string item;
  while (std::getline(stream, item, ',')) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "hadtest: %s\n", message.c_str());
  std::exit(1);
}

double ParseEnergy(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !(value > 0.) || value > 1.0e6) {
    Fail("the energy \"" + text + "\" is not a positive number of MeV");
  }
  return value * MeV;
}

}  // namespace

int main(int argc, char** argv) {
  std::string particles = "pi+,pi-,proton,neutron,gamma";
  std::string elements = "H,C,O,Na,Al,Si,Fe,Zr,I,Cs";
  std::string energies = "1,5,10,15,20,50,85,100,150,200";
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc || (option != "-p" && option != "-e" && option != "-E")) {
      Fail(
          "usage: hadtest [-p PARTICLES] [-e ELEMENTS] [-E ENERGIES_MEV] (comma-separated); "
          "the argument \"" +
          option + "\" is not understood");
    }
    std::string& target = option == "-p" ? particles : option == "-e" ? elements : energies;
    target = argv[++i];
  }
  std::vector<double> energyList;
  for (const std::string& text : Split(energies)) energyList.push_back(ParseEnergy(text));

  auto* runManager = new G4RunManager;
  runManager->SetUserInitialization(new VacuumWorld);
  runManager->SetUserInitialization(new HadronicList);
  runManager->SetUserAction(new NoPrimaries);
  runManager->Initialize();
  // The physics tables (and the processes' registration with the store) are built when the
  // first run starts; a run of no events does it.
  runManager->BeamOn(0);

  std::vector<const G4ParticleDefinition*> particleList;
  for (const std::string& name : Split(particles)) {
    const G4ParticleDefinition* particle = G4ParticleTable::GetParticleTable()->FindParticle(name);
    if (particle == nullptr) Fail("there is no particle \"" + name + "\"");
    particleList.push_back(particle);
  }
  std::vector<const G4Element*> elementList;
  for (const std::string& symbol : Split(elements)) {
    const G4Element* element = G4NistManager::Instance()->FindOrBuildElement(symbol);
    if (element == nullptr) Fail("there is no element \"" + symbol + "\"");
    elementList.push_back(element);
  }

  G4HadronicProcessStore* store = G4HadronicProcessStore::Instance();
  std::printf("%-10s %-4s %10s %12s %12s %12s %12s\n", "particle", "elem", "T(MeV)", "elastic(mb)",
              "inelast(mb)", "capture(mb)", "total(mb)");
  for (const G4ParticleDefinition* particle : particleList) {
    for (const G4Element* element : elementList) {
      for (const double energy : energyList) {
        const double elastic = store->GetElasticCrossSectionPerAtom(particle, energy, element);
        const double inelastic = store->GetInelasticCrossSectionPerAtom(particle, energy, element);
        const double capture = store->GetCaptureCrossSectionPerAtom(particle, energy, element);
        std::printf("%-10s %-4s %10.4g %12.5g %12.5g %12.5g %12.5g\n",
                    particle->GetParticleName().c_str(), element->GetSymbol().c_str(), energy / MeV,
                    elastic / millibarn, inelastic / millibarn, capture / millibarn,
                    (elastic + inelastic + capture) / millibarn);
      }
    }
  }
  delete runManager;
  return 0;
}
