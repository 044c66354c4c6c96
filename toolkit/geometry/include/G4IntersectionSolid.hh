// The intersection of two solids: points in both. Leaving is the nearer exit; entering steps
// to the farther of the two entries until the ray runs inside both.

#ifndef G4IntersectionSolid_hh
#define G4IntersectionSolid_hh

#include "G4BooleanSolid.hh"

class G4IntersectionSolid : public G4BooleanSolid {
 public:
  G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB);
  G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                      G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector);
  G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                      const G4Transform3D& transform);
  ~G4IntersectionSolid() override = default;

  EInside Inside(const G4ThreeVector& p) const override;
  G4ThreeVector SurfaceNormal(const G4ThreeVector& p) const override;
  G4double DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const override;
  G4double DistanceToIn(const G4ThreeVector& p) const override;
  G4double DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                         const G4bool calcNorm = false, G4bool* validNorm = nullptr,
                         G4ThreeVector* n = nullptr) const override;
  G4double DistanceToOut(const G4ThreeVector& p) const override;

  void BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const override;
  G4GeometryType GetEntityType() const override { return "G4IntersectionSolid"; }
  G4VSolid* Clone() const override;
};

#endif
