/*
 * Builds one Geant4 run manager per test program: a vacuum world with one cube per test material,
 * standard EM and decay physics plus an optional extra constructor, a one-particle gun, and a
 * stepping action that forwards each step to a settable hook. The run manager and the hook live in
 * function-local statics shared by every caller. Couple and Shoot call Initialise themselves, and
 * only its first call builds anything, so the extra physics of the first caller is the one used.
 * Shoot aims the gun at the named cube and runs n events, during which the hook set by OnStep sees
 * every step.
 */
#include "EmTestWorld.hh"

#include "G4Box.hh"
#include "G4DecayPhysics.hh"
#include "G4EmStandardPhysics.hh"
#include "G4Event.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleGun.hh"
#include "G4RunManager.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4SystemOfUnits.hh"
#include "G4UserSteppingAction.hh"
#include "G4VModularPhysicsList.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VUserDetectorConstruction.hh"
#include "G4VUserPrimaryGeneratorAction.hh"

namespace emtest {

namespace {

const double kHalfBox = 50. * mm;

std::function<void(const G4Step&)>& Hook() {
  static std::function<void(const G4Step&)> hook;
  return hook;
}

// Centres lie on x at (3i − 15) × 50 mm: 150 mm apart, leaving 50 mm of vacuum between 100 mm
// cubes; i = 0 is at −750 mm and i = 8 at +450 mm, inside the 2 m world half side.
G4ThreeVector BoxCentre(std::size_t index) {
  return G4ThreeVector((static_cast<double>(index) * 3. - 15.) * kHalfBox, 0., 0.);
}

class Boxes : public G4VUserDetectorConstruction {
 public:
  // Each logical volume takes its material's name, which Couple uses to find the cube, and the
  // copy number is the material's index.
  G4VPhysicalVolume* Construct() override {
    G4NistManager* nist = G4NistManager::Instance();
    auto* worldLog = new G4LogicalVolume(new G4Box("World", 2. * m, 2. * m, 2. * m),
                                         nist->FindOrBuildMaterial("G4_Galactic"), "World");
    G4VPhysicalVolume* world =
        new G4PVPlacement(nullptr, G4ThreeVector(), worldLog, "World", nullptr, false, 0);
    const auto& names = TestMaterials();
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto* box = new G4LogicalVolume(new G4Box(names[i], kHalfBox, kHalfBox, kHalfBox),
                                      nist->FindOrBuildMaterial(names[i]), names[i]);
      new G4PVPlacement(nullptr, BoxCentre(i), box, names[i], worldLog, false, static_cast<int>(i));
    }
    return world;
  }
};

class Physics : public G4VModularPhysicsList {
 public:
  // The extra constructor is registered after the standard EM physics, so it can replace processes
  // that physics has already added.
  explicit Physics(G4VPhysicsConstructor* extra) {
    SetVerboseLevel(0);
    RegisterPhysics(new G4EmStandardPhysics(0));
    RegisterPhysics(new G4DecayPhysics(0));
    if (extra != nullptr) RegisterPhysics(extra);
  }
};

class Gun : public G4VUserPrimaryGeneratorAction {
 public:
  void GeneratePrimaries(G4Event* event) override { gun.GeneratePrimaryVertex(event); }
  G4ParticleGun gun{1};
};

class Stepping : public G4UserSteppingAction {
 public:
  void UserSteppingAction(const G4Step* step) override {
    // An empty std::function tests false, so with no hook set the step is ignored.
    if (Hook()) Hook()(*step);
  }
};

// The run manager is never deleted: at exit the toolkit's own singletons (the process table)
// may already be gone, and its destruction would reach them.
struct Program {
  G4RunManager* runManager = nullptr;
  Gun* gun = nullptr;
};

Program& TheProgram() {
  static Program program;
  return program;
}

}  // namespace

// The order fixes each cube's position through BoxCentre, and Shoot finds a cube by its position
// in this list.
const std::vector<std::string>& TestMaterials() {
  static const std::vector<std::string> names{"G4_WATER",
                                              "G4_POLYSTYRENE",
                                              "G4_SODIUM_IODIDE",
                                              "G4_CESIUM_IODIDE",
                                              "G4_PLASTIC_SC_VINYLTOLUENE",
                                              "G4_Si",
                                              "G4_Al",
                                              "G4_Zr",
                                              "G4_AIR"};
  return names;
}

void Initialise(G4VPhysicsConstructor* extra) {
  Program& program = TheProgram();
  // Later calls return here, and an extra constructor passed in them is not registered.
  if (program.runManager != nullptr) return;
  program.runManager = new G4RunManager;
  program.runManager->SetVerboseLevel(0);
  program.runManager->SetUserInitialization(new Boxes);
  program.runManager->SetUserInitialization(new Physics(extra));
  program.gun = new Gun;
  program.runManager->SetUserAction(program.gun);
  program.runManager->SetUserAction(new Stepping);
  program.runManager->Initialize();
  // A run of zero events builds the physics tables and the couples, so tests can read dE/dx and
  // couples before shooting anything.
  program.runManager->BeamOn(0);
}

const G4Material* Material(const std::string& name) {
  return G4NistManager::Instance()->FindOrBuildMaterial(name);
}

const G4MaterialCutsCouple* Couple(const std::string& name) {
  Initialise();
  G4LogicalVolume* box = nullptr;
  for (G4LogicalVolume* volume : *G4LogicalVolumeStore::GetInstance()) {
    // The last volume with the name wins, and an unknown name gives nullptr.
    if (volume->GetName() == name) box = volume;
  }
  return box != nullptr ? box->GetMaterialCutsCouple() : nullptr;
}

void OnStep(std::function<void(const G4Step&)> hook) {
  Hook() = std::move(hook);
}

double HalfBox() {
  return kHalfBox;
}

void Shoot(const G4ParticleDefinition* particle, double energy, const std::string& material, int n,
           bool fromOutside) {
  Initialise();
  const auto& names = TestMaterials();
  std::size_t index = 0;
  while (index < names.size() && names[index] != material) ++index;
  G4ParticleGun& gun = TheProgram().gun->gun;
  gun.SetParticleDefinition(const_cast<G4ParticleDefinition*>(particle));
  gun.SetParticleEnergy(energy);
  // The cube spans ±50 mm: from outside the particle starts 51 mm before the centre, 1 mm in front
  // of the −z face, otherwise 25 mm before it, a quarter of the side in.
  const double start = fromOutside ? kHalfBox + 1. * mm : 0.5 * kHalfBox;
  gun.SetParticlePosition(BoxCentre(index) - G4ThreeVector(0., 0., start));
  gun.SetParticleMomentumDirection(G4ThreeVector(0., 0., 1.));
  // Each BeamOn is where changed cuts or physics take effect, which the command tests rely on.
  TheProgram().runManager->BeamOn(n);
}

}  // namespace emtest
