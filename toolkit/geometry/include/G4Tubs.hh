// A cylindrical section about the z axis: inner and outer radius, half-length in z, and a
// phi segment from pSPhi spanning pDPhi (a full tube for 2 pi). The queries are the stateless
// functions of detail/TubsShape.hh; volume and area are exact.

#ifndef G4Tubs_hh
#define G4Tubs_hh

#include "G4VSolid.hh"
#include "detail/TubsShape.hh"

class G4Tubs : public G4VSolid {
 public:
  G4Tubs(const G4String& pName, G4double pRMin, G4double pRMax, G4double pDz, G4double pSPhi,
         G4double pDPhi);
  ~G4Tubs() override = default;

  G4double GetInnerRadius() const { return fShape.rmin; }
  G4double GetOuterRadius() const { return fShape.rmax; }
  G4double GetZHalfLength() const { return fShape.dz; }
  G4double GetStartPhiAngle() const { return fShape.sphi; }
  G4double GetDeltaPhiAngle() const { return fShape.dphi; }
  // Each of these four getters recomputes sin or cos from the stored angles on every call; nothing
  // is cached. The end angle is sphi + dphi: for example, sphi = 0 and dphi = pi/2 give an end
  // angle of pi/2, so GetSinEndPhi() returns 1 and GetCosEndPhi() returns 0.
  G4double GetSinStartPhi() const { return std::sin(fShape.sphi); }
  G4double GetCosStartPhi() const { return std::cos(fShape.sphi); }
  G4double GetSinEndPhi() const { return std::sin(fShape.sphi + fShape.dphi); }
  G4double GetCosEndPhi() const { return std::cos(fShape.sphi + fShape.dphi); }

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
  G4GeometryType GetEntityType() const override { return "G4Tubs"; }
  G4ThreeVector GetPointOnSurface() const override;
  G4VSolid* Clone() const override;
  std::ostream& StreamInfo(std::ostream& os) const override;

 private:
  // Builds a TubsShape from the five raw parameters. Because it is static, it needs no constructed
  // object and can be called before fShape exists.
  static detail::TubsShape CheckedShape(const G4String& name, G4double rmin, G4double rmax,
                                        G4double dz, G4double sphi, G4double dphi);

  // Holds all five shape parameters. The radius, length and angle getters return its fields
  // directly, so changing this member changes what every getter reports.
  detail::TubsShape fShape;
  G4double fHalfTolerance;
};

#endif
