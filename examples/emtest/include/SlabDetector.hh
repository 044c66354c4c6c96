// SlabDetector: a slab of one material in vacuum (G4_Galactic), its faces perpendicular to z
// at -thickness/2 and +thickness/2: a box 2 m wide, or a cylinder of the given radius along z.
#ifndef SlabDetector_hh
#define SlabDetector_hh

#include "G4VUserDetectorConstruction.hh"

class G4Material;
class G4VPhysicalVolume;

class SlabDetector : public G4VUserDetectorConstruction {
 public:
  SlabDetector(G4Material* material, double thickness, double radius);
  G4VPhysicalVolume* Construct() override;

  double Thickness() const { return fThickness; }
  const G4VPhysicalVolume* Slab() const { return fSlab; }

 private:
  G4Material* fMaterial;
  double fThickness;
  double fRadius;
  G4VPhysicalVolume* fSlab = nullptr;
};

#endif
