// A solid moved and turned: queries are transformed into the frame of the constituent solid.
// As for placements, a rotation matrix given with a translation turns the frame, so the solid
// itself turns by its inverse; a G4Transform3D gives the object's own rotation. Boolean solids
// use it for their displaced second constituent.

#ifndef G4DisplacedSolid_hh
#define G4DisplacedSolid_hh

#include "G4AffineTransform.hh"
#include "G4VSolid.hh"

class G4DisplacedSolid : public G4VSolid {
 public:
  G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid, G4RotationMatrix* rotMatrix,
                   const G4ThreeVector& transVector);
  G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid, const G4Transform3D& transform);
  G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid,
                   const G4AffineTransform directTransform);
  ~G4DisplacedSolid() override = default;

  EInside Inside(const G4ThreeVector& p) const override;
  G4ThreeVector SurfaceNormal(const G4ThreeVector& p) const override;
  G4double DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const override;
  G4double DistanceToIn(const G4ThreeVector& p) const override;
  G4double DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                         const G4bool calcNorm = false, G4bool* validNorm = nullptr,
                         G4ThreeVector* n = nullptr) const override;
  G4double DistanceToOut(const G4ThreeVector& p) const override;

  void BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const override;
  G4double GetCubicVolume() override;
  G4double GetSurfaceArea() override;
  G4GeometryType GetEntityType() const override { return "G4DisplacedSolid"; }
  G4ThreeVector GetPointOnSurface() const override;
  std::ostream& StreamInfo(std::ostream& os) const override;

  const G4DisplacedSolid* GetDisplacedSolidPtr() const override { return this; }
  G4DisplacedSolid* GetDisplacedSolidPtr() override { return this; }
  G4VSolid* GetConstituentMovedSolid() const { return fPtrSolid; }

  // Outer frame to the constituent's frame, and back.
  G4AffineTransform GetTransform() const { return fPtrTransform; }
  G4AffineTransform GetDirectTransform() const { return fDirectTransform; }
  // The rotation turning the frame (as given with a translation) and the object's rotation.
  G4RotationMatrix GetFrameRotation() const { return fDirectTransform.NetRotation(); }
  G4RotationMatrix GetObjectRotation() const { return fDirectTransform.NetRotation().inverse(); }
  G4ThreeVector GetFrameTranslation() const { return fPtrTransform.NetTranslation(); }
  G4ThreeVector GetObjectTranslation() const { return fDirectTransform.NetTranslation(); }

 private:
  void Absorb(G4VSolid* pSolid, const G4AffineTransform& direct);

  G4VSolid* fPtrSolid = nullptr;
  G4AffineTransform fPtrTransform;
  G4AffineTransform fDirectTransform;
};

#endif
