// A logical volume positioned in its mother: name, frame rotation and translation (a point of
// the daughter at local x sits at R^-1 x + t in the mother, R being the rotation given: the
// rotation turns the frame), and the kind of placement (single, replicated). Registered in
// G4PhysicalVolumeStore.

#ifndef G4VPhysicalVolume_hh
#define G4VPhysicalVolume_hh

#include "G4RotationMatrix.hh"
#include "G4ThreeVector.hh"
#include "geomdefs.hh"
#include "globals.hh"

class G4LogicalVolume;
class G4VPVParameterisation;

class G4VPhysicalVolume {
 public:
  G4VPhysicalVolume(G4RotationMatrix* pRot, const G4ThreeVector& tlate, const G4String& pName,
                    G4LogicalVolume* pLogical, G4VPhysicalVolume* pMother);
  virtual ~G4VPhysicalVolume();

  G4VPhysicalVolume(const G4VPhysicalVolume&) = delete;
  G4VPhysicalVolume& operator=(const G4VPhysicalVolume&) = delete;

  G4bool operator==(const G4VPhysicalVolume& p) const { return this == &p; }

  // The rotation applied to the daughter (inverse of the frame rotation) and its position.
  G4RotationMatrix GetObjectRotationValue() const;
  G4ThreeVector GetObjectTranslation() const { return ftrans; }
  const G4RotationMatrix* GetFrameRotation() const { return frot; }
  G4ThreeVector GetFrameTranslation() const { return -ftrans; }

  const G4ThreeVector GetTranslation() const { return ftrans; }
  const G4RotationMatrix* GetRotation() const { return frot; }
  G4RotationMatrix* GetRotation() { return frot; }
  void SetTranslation(const G4ThreeVector& v) { ftrans = v; }
  void SetRotation(G4RotationMatrix* pRot) { frot = pRot; }

  G4LogicalVolume* GetLogicalVolume() const { return flogical; }
  void SetLogicalVolume(G4LogicalVolume* pLogical) { flogical = pLogical; }
  G4LogicalVolume* GetMotherLogical() const { return flmother; }
  void SetMotherLogical(G4LogicalVolume* pMother) { flmother = pMother; }

  const G4String& GetName() const { return fname; }
  void SetName(const G4String& pName) { fname = pName; }

  virtual G4int GetMultiplicity() const { return 1; }
  virtual EVolume VolumeType() const = 0;
  virtual G4bool IsMany() const = 0;
  virtual G4int GetCopyNo() const = 0;
  virtual void SetCopyNo(G4int CopyNo) = 0;
  virtual G4bool IsReplicated() const = 0;
  virtual G4bool IsParameterised() const = 0;
  virtual G4VPVParameterisation* GetParameterisation() const = 0;
  virtual void GetReplicationData(EAxis& axis, G4int& nReplicas, G4double& width, G4double& offset,
                                  G4bool& consuming) const = 0;
  virtual G4bool IsRegularStructure() const = 0;
  virtual G4int GetRegularStructureId() const = 0;
  // Checks the volume against its mother and sisters with res points on its surface;
  // true when an overlap larger than tol was found.
  virtual G4bool CheckOverlaps(G4int res = 1000, G4double tol = 0., G4bool verbose = true,
                               G4int errMax = 1);

 private:
  G4RotationMatrix* frot;
  G4ThreeVector ftrans;
  G4LogicalVolume* flogical;
  G4String fname;
  G4LogicalVolume* flmother = nullptr;
};

#endif
