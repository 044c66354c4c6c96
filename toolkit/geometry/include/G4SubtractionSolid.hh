// The first solid minus the second: points in A and not in B. Leaving is the nearer of
// leaving A and entering B; entering steps through B and into A until both hold. Faces of A
// and B that coincide with the same orientation (a hole cut flush) count as outside.

#ifndef G4SubtractionSolid_hh
#define G4SubtractionSolid_hh

#include "G4BooleanSolid.hh"

class G4SubtractionSolid : public G4BooleanSolid {
 public:
  G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB);
  G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                     G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector);
  G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                     const G4Transform3D& transform);
  ~G4SubtractionSolid() override = default;

  EInside Inside(const G4ThreeVector& p) const override;
  G4ThreeVector SurfaceNormal(const G4ThreeVector& p) const override;
  G4double DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const override;
  G4double DistanceToIn(const G4ThreeVector& p) const override;
  G4double DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                         const G4bool calcNorm = false, G4bool* validNorm = nullptr,
                         G4ThreeVector* n = nullptr) const override;
  G4double DistanceToOut(const G4ThreeVector& p) const override;

  void BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const override;
  G4GeometryType GetEntityType() const override { return "G4SubtractionSolid"; }
  G4VSolid* Clone() const override;
};

#endif
