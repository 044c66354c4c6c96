/*
 * Attaches a sensitive detector to logical volumes, either by looking up a name in the global
 * logical volume store or through a direct pointer. Conflicts raise fatal G4Exceptions.
 */
#include "G4VUserDetectorConstruction.hh"

#include "G4Exception.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4VSensitiveDetector.hh"

// Scans every volume in the store. A second volume with the same name is fatal unless multi is
// true. A name that matches no volume is fatal.
void G4VUserDetectorConstruction::SetSensitiveDetector(const G4String& logVolName,
                                                       G4VSensitiveDetector* aSD, G4bool multi) {
  G4bool found = false;
  for (G4LogicalVolume* volume : *G4LogicalVolumeStore::GetInstance()) {
    if (volume->GetName() != logVolName) continue;
    if (found && !multi) {
      G4ExceptionDescription message;
      message << "More than one logical volume is named " << logVolName
              << "; pass multi = true to attach the detector to all of them.";
      G4Exception("G4VUserDetectorConstruction::SetSensitiveDetector()", "Run0052",
                  FatalErrorInArgument, message);
    }
    SetSensitiveDetector(volume, aSD);
    found = true;
  }
  if (!found) {
    G4ExceptionDescription message;
    message << "No logical volume named " << logVolName << " is found.";
    G4Exception("G4VUserDetectorConstruction::SetSensitiveDetector()", "Run0053",
                FatalErrorInArgument, message);
  }
}

// A volume that already has a different detector cannot take another one; setting the same
// detector again is accepted.
void G4VUserDetectorConstruction::SetSensitiveDetector(G4LogicalVolume* logVol,
                                                       G4VSensitiveDetector* aSD) {
  G4VSensitiveDetector* present = logVol->GetSensitiveDetector();
  if (present != nullptr && present != aSD) {
    G4ExceptionDescription message;
    message << "Logical volume " << logVol->GetName() << " has the sensitive detector "
            << present->GetName() << " already; it cannot take " << aSD->GetName() << " as well.";
    G4Exception("G4VUserDetectorConstruction::SetSensitiveDetector()", "Run0054",
                FatalErrorInArgument, message);
    return;
  }
  logVol->SetSensitiveDetector(aSD);
}
