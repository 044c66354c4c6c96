// The union of two solids: points in either. Entering takes the nearer entry; leaving steps
// from exit to exit while the ray stays inside one of the constituents. Touching faces with
// opposite normals count as inside, so a union of abutting solids has no inner surface.

#ifndef G4UnionSolid_hh
#define G4UnionSolid_hh

#include "G4BooleanSolid.hh"

class G4UnionSolid : public G4BooleanSolid {
 public:
  G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB);
  G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
               G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector);
  G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
               const G4Transform3D& transform);
  ~G4UnionSolid() override = default;

  EInside Inside(const G4ThreeVector& p) const override;
  G4ThreeVector SurfaceNormal(const G4ThreeVector& p) const override;
  G4double DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const override;
  G4double DistanceToIn(const G4ThreeVector& p) const override;
  G4double DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                         const G4bool calcNorm = false, G4bool* validNorm = nullptr,
                         G4ThreeVector* n = nullptr) const override;
  G4double DistanceToOut(const G4ThreeVector& p) const override;

  void BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const override;
  G4GeometryType GetEntityType() const override { return "G4UnionSolid"; }
  G4VSolid* Clone() const override;
};

#endif
