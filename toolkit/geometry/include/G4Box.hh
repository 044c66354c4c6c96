// A cuboid centred on the origin, given by its half-lengths along x, y and z. The queries
// are those of a convex solid bounded by six planes (detail/ConvexPlanes.hh); volume and area
// are exact.

#ifndef G4Box_hh
#define G4Box_hh

#include "G4VSolid.hh"
#include "detail/ConvexPlanes.hh"

class G4Box : public G4VSolid {
 public:
  G4Box(const G4String& pName, G4double pX, G4double pY, G4double pZ);
  ~G4Box() override = default;

  G4double GetXHalfLength() const { return fDx; }
  G4double GetYHalfLength() const { return fDy; }
  G4double GetZHalfLength() const { return fDz; }
  void SetXHalfLength(G4double dx);
  void SetYHalfLength(G4double dy);
  void SetZHalfLength(G4double dz);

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
  G4GeometryType GetEntityType() const override { return "G4Box"; }
  G4ThreeVector GetPointOnSurface() const override;
  G4VSolid* Clone() const override;
  std::ostream& StreamInfo(std::ostream& os) const override;

 private:
  void CheckAndSetPlanes();

  G4double fDx, fDy, fDz;
  G4double fHalfTolerance;
  detail::SixPlanes fPlanes;
};

#endif
