// G4VUserDetectorConstruction: the user's geometry. Construct builds the volumes and returns
// the world; ConstructSDandField, called after it, attaches sensitive detectors and fields.
#ifndef G4VUserDetectorConstruction_hh
#define G4VUserDetectorConstruction_hh

#include "globals.hh"

class G4LogicalVolume;
class G4VPhysicalVolume;
class G4VSensitiveDetector;

class G4VUserDetectorConstruction {
 public:
  G4VUserDetectorConstruction() = default;
  virtual ~G4VUserDetectorConstruction() = default;
  G4VUserDetectorConstruction(const G4VUserDetectorConstruction&) = delete;
  G4VUserDetectorConstruction& operator=(const G4VUserDetectorConstruction&) = delete;

  virtual G4VPhysicalVolume* Construct() = 0;
  virtual void ConstructSDandField() {}

  // Parallel worlds are not part of this toolkit: there are none.
  G4int ConstructParallelGeometries() { return 0; }
  void ConstructParallelSD() {}
  G4int GetNumberOfParallelWorld() const { return 0; }

 protected:
  // Attaches the detector to every logical volume of that name (fatal when there is none);
  // a volume that has another detector already is fatal too (one detector per volume here).
  void SetSensitiveDetector(const G4String& logVolName, G4VSensitiveDetector* aSD,
                            G4bool multi = false);
  void SetSensitiveDetector(G4LogicalVolume* logVol, G4VSensitiveDetector* aSD);
};

#endif
