// Writes a volume tree as GDML: elements and materials, solids (constituents first), logical
// volumes (daughters first) and the setup. Lengths in mm, angles in degrees; rotations are the
// frame rotation as angles x, y, z with R = Rz(z) Ry(y) Rx(x), as Geant4 reads them. GDML has
// no displaced solid: as Geant4 does, a volume whose solid is displaced is written with the
// constituent solid and the displacement folded into every placement of that volume; only
// where no placement can carry it (the top volume, a replica) is it written as the union of
// the moved solid with itself.

#ifndef detail_GdmlWriter_hh
#define detail_GdmlWriter_hh

#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "G4RotationMatrix.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4Element;
class G4Material;
class G4VSolid;
class G4DisplacedSolid;
class G4LogicalVolume;
class G4VPhysicalVolume;

namespace detail {

class GdmlWriter {
 public:
  // With addPointers, every name gets the object's address appended ("World0x1234"), as
  // Geant4 does; otherwise names are kept and repeated ones made unique with a suffix
  // ("box", "box_1"). In names, bytes that are no character XML can hold (control
  // characters, broken UTF-8) are written as '_'.
  // With exportSD, a volume with a sensitive detector gets the auxiliary "SensDet".
  GdmlWriter(G4bool addPointers, G4bool exportSD, const G4String& schemaLocation);

  // Gathers what the tree below top uses; returns a description of the first solid GDML
  // cannot express, or an empty string when the tree can be written.
  G4String Prepare(const G4LogicalVolume& top);
  void Write(std::ostream& out, const G4LogicalVolume& top);

  // Angles (x, y, z) with rotation = Rz(z) Ry(y) Rx(x).
  static G4ThreeVector Angles(const G4RotationMatrix& rotation);

 private:
  void MarkUnfoldable(const G4LogicalVolume& top);
  // The displacement folded into the placements of lv, or null when lv is written as it is.
  const G4DisplacedSolid* FoldedDisplacement(const G4LogicalVolume& lv) const;
  const G4VSolid& WrittenSolid(const G4LogicalVolume& lv) const;
  void Collect(const G4LogicalVolume& lv);
  void CollectSolid(const G4VSolid& solid);
  void CollectMaterial(const G4Material& material);
  G4String NameOf(const void* object, const G4String& name, const char* kind);

  void WriteMaterials(std::ostream& out);
  void WriteSolid(std::ostream& out, const G4VSolid& solid);
  void WriteVolume(std::ostream& out, const G4LogicalVolume& lv);
  void WriteTransform(std::ostream& out, const char* indent, const G4String& name,
                      const char* positionTag, const char* rotationTag,
                      const G4ThreeVector& position, const G4RotationMatrix* frameRotation);

  G4bool fAddPointers;
  G4bool fExportSD;
  G4String fSchemaLocation;
  std::vector<const G4Element*> fElements;
  std::vector<const G4Material*> fMaterials;
  std::vector<const G4VSolid*> fSolids;
  std::vector<const G4LogicalVolume*> fVolumes;
  std::set<const void*> fSeen;
  std::set<const G4LogicalVolume*> fUnfoldable;
  std::map<const void*, G4String> fNames;
  std::map<G4String, std::set<G4String>> fTakenNames;  // per kind, without pointers
  std::map<G4String, int> fLastSuffix;                 // per kind and name
  G4String fUnsupported;
};

}  // namespace detail

#endif
