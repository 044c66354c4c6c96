// DetectorConstruction: the application's detector construction. Constructing it creates the
// detector commands "/detector/" and the whole constructor tree under the world "/tarvo" with all
// geometry commands, so macros can configure the geometry before initialisation. Construct
// checks that every material exists and builds the world; UpdateGeometry rebuilds it from the
// constructors' current settings.

#ifndef DetectorConstruction_hh
#define DetectorConstruction_hh

#include "G4VUserDetectorConstruction.hh"
#include "globals.hh"

class DetectorMessenger;
class WorldConstructor;

class DetectorConstruction : public G4VUserDetectorConstruction {
 public:
  DetectorConstruction();
  ~DetectorConstruction() override;

  DetectorConstruction(const DetectorConstruction&) = delete;
  DetectorConstruction& operator=(const DetectorConstruction&) = delete;

  G4VPhysicalVolume* Construct() override;

  // Opens the geometry, empties the volume and solid stores, builds the world anew and hands it
  // to the run manager.
  void UpdateGeometry();
  void SetVerbose(G4int level) { fVerbose = level; }
  G4int GetVerbose() const { return fVerbose; }

  WorldConstructor* GetWorldConstructor() const { return fWorld; }

 private:
  // Stops the program when a material the geometry needs is missing; prints the material table.
  void DefineMaterials();
  // The world piece placed as the top volume "/tarvo".
  G4VPhysicalVolume* ConstructDetector();

  DetectorMessenger* fDetectorMessenger;
  WorldConstructor* fWorld;
  G4int fVerbose = 0;
};

#endif
