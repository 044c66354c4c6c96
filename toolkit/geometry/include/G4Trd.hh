// A trapezoid centred on the origin: half-lengths dx1, dy1 at z = -dz and dx2, dy2 at
// z = +dz, with x and y faces tilted in the x-z and y-z planes. A convex solid bounded by six
// planes (detail/ConvexPlanes.hh); volume and area are exact.

#ifndef G4Trd_hh
#define G4Trd_hh

#include "G4VSolid.hh"
#include "detail/ConvexPlanes.hh"

class G4Trd : public G4VSolid {
 public:
  G4Trd(const G4String& pName, G4double pdx1, G4double pdx2, G4double pdy1, G4double pdy2,
        G4double pdz);
  ~G4Trd() override = default;

  G4double GetXHalfLength1() const { return fDx1; }
  G4double GetXHalfLength2() const { return fDx2; }
  G4double GetYHalfLength1() const { return fDy1; }
  G4double GetYHalfLength2() const { return fDy2; }
  G4double GetZHalfLength() const { return fDz; }
  void SetAllParameters(G4double pdx1, G4double pdx2, G4double pdy1, G4double pdy2, G4double pdz);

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
  G4GeometryType GetEntityType() const override { return "G4Trd"; }
  G4ThreeVector GetPointOnSurface() const override;
  G4VSolid* Clone() const override;
  std::ostream& StreamInfo(std::ostream& os) const override;

 private:
  void CheckAndSetPlanes();

  G4double fDx1, fDx2, fDy1, fDy2, fDz;
  G4double fHalfTolerance;
  detail::SixPlanes fPlanes;
};

#endif
