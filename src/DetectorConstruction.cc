/*
 * Builds the detector for Geant4. Construct first checks that every material the geometry uses is
 * available from the Materials singleton, then places the world volume built by WorldConstructor.
 * UpdateGeometry discards the whole current geometry and runs Construct again, so that changed
 * settings take effect.
 */
#include "DetectorConstruction.hh"

#include "DetectorMessenger.hh"
#include "G4Exception.hh"
#include "G4GeometryManager.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4Material.hh"
#include "G4PVPlacement.hh"
#include "G4PhysicalVolumeStore.hh"
#include "G4RunManager.hh"
#include "G4SolidStore.hh"
#include "Materials.hh"
#include "WorldConstructor.hh"

DetectorConstruction::DetectorConstruction()
    : fDetectorMessenger(new DetectorMessenger(this)),
      fWorld(new WorldConstructor("/tarvo", this)) {}

DetectorConstruction::~DetectorConstruction() {
  delete fDetectorMessenger;
  delete fWorld;
}

G4VPhysicalVolume* DetectorConstruction::Construct() {
  DefineMaterials();
  return ConstructDetector();
}

G4VPhysicalVolume* DetectorConstruction::ConstructDetector() {
  const G4String name = fWorld->GetName();
  // With no rotation, the origin as position and no mother, this placement is the world.
  return new G4PVPlacement(nullptr, G4ThreeVector(), fWorld->GetPiece(), name, nullptr, false, 0,
                           false);
}

void DetectorConstruction::DefineMaterials() {
  const std::pair<const char*, const char*> required[] = {
      {"G4_Galactic", "Vacuum not defined"},
      {"G4_AIR", "Air not defined"},
      {"Scintillator", "Sci not defined"},
      {"G4_SODIUM_IODIDE", "NaI not defined"},
      {"G4_CESIUM_IODIDE", "CsI not defined"},
      {"G10", "G10 not defined"},
      {"Rohacell", "Rohacell not defined"},
      {"G4_Al", "Aluminum not defined"},
      {"Iron", "Iron not defined"},
      {"G4_MYLAR", "Mylar not defined"},
      {"Isobutane", "Isobutane not defined"},
      {"CF4", "CF4 not defined"},
      {"WCGas", "WC Gas not defined"},
  };
  Materials* materials = Materials::GetInstance();
  for (const auto& [name, message] : required) {
    // A missing material raises a fatal exception before any geometry is built from it.
    if (materials->GetMaterial(name) == nullptr) {
      G4Exception(message, "", FatalErrorInArgument, "");
    }
  }
  G4cout << G4endl << "The materials defined are: " << G4endl << G4endl
         << *(G4Material::GetMaterialTable()) << G4endl;
}

void DetectorConstruction::UpdateGeometry() {
  // Opening the geometry undoes its closed, optimised state so that its parts can be replaced. The
  // three Clean calls then delete every physical volume, logical volume and solid.
  G4GeometryManager::GetInstance()->OpenGeometry(nullptr);
  G4PhysicalVolumeStore::GetInstance()->Clean();
  G4LogicalVolumeStore::GetInstance()->Clean();
  G4SolidStore::GetInstance()->Clean();
  G4RunManager* runManager = G4RunManager::GetRunManager();
  // Passing true tells the run manager the topology changed. GeometryHasBeenModified makes it
  // close and optimise the new geometry before the next run.
  runManager->DefineWorldVolume(Construct(), true);
  runManager->GeometryHasBeenModified();
}
