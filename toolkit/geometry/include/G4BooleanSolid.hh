// Base of the Boolean solids: two constituents, the second optionally moved (wrapped in a
// G4DisplacedSolid, with the placement convention for a rotation matrix). Gives the parts all
// three operations share: bounding limits of the first solid, a cached Monte Carlo cubic
// volume (Geant4's estimate from one million points), and surface points found by sampling
// the constituents' surfaces and keeping those on the result's surface.

#ifndef G4BooleanSolid_hh
#define G4BooleanSolid_hh

#include "G4DisplacedSolid.hh"
#include "G4VSolid.hh"

class G4BooleanSolid : public G4VSolid {
 public:
  G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB);
  G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                 G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector);
  G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                 const G4Transform3D& transform);
  ~G4BooleanSolid() override = default;

  const G4VSolid* GetConstituentSolid(G4int no) const override;
  G4VSolid* GetConstituentSolid(G4int no) override;

  G4double GetCubicVolume() override;
  G4double GetSurfaceArea() override;
  G4ThreeVector GetPointOnSurface() const override;
  std::ostream& StreamInfo(std::ostream& os) const override;

  G4int GetCubVolStatistics() const { return fStatistics; }
  G4double GetCubVolEpsilon() const { return fCubVolEpsilon; }
  void SetCubVolStatistics(G4int st) {
    fStatistics = st;
    fCubicVolume = -1.;
  }
  void SetCubVolEpsilon(G4double ep) { fCubVolEpsilon = ep; }

 protected:
  G4VSolid* fPtrSolidA = nullptr;
  G4VSolid* fPtrSolidB = nullptr;
  G4double fHalfTolerance;

 private:
  G4int fStatistics = 1000000;
  G4double fCubVolEpsilon = 0.001;
  G4double fCubicVolume = -1.;
  G4double fSurfaceArea = -1.;
};

#endif
