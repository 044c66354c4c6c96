// Base of all solids: the geometric queries the navigator asks in the solid's own frame
// (Inside, SurfaceNormal, the distances to enter and to leave along a direction and the
// isotropic safeties), extent, cubic volume and surface area (Monte Carlo estimates unless a
// solid knows them exactly) and random points on the surface for overlap checks. Every solid
// registers itself in the G4SolidStore. Tolerance: kCarTolerance of G4GeometryTolerance.

#ifndef G4VSolid_hh
#define G4VSolid_hh

#include <iosfwd>

#include "G4ThreeVector.hh"
#include "G4VisExtent.hh"
#include "geomdefs.hh"
#include "globals.hh"

class G4DisplacedSolid;

using G4GeometryType = G4String;

class G4VSolid {
 public:
  explicit G4VSolid(const G4String& name);
  virtual ~G4VSolid();

  G4VSolid(const G4VSolid&) = delete;
  G4VSolid& operator=(const G4VSolid&) = delete;

  G4bool operator==(const G4VSolid& s) const { return this == &s; }

  G4String GetName() const { return fshapeName; }
  void SetName(const G4String& name);

  virtual EInside Inside(const G4ThreeVector& p) const = 0;
  // Outward unit normal at (or, off the surface, near) p.
  virtual G4ThreeVector SurfaceNormal(const G4ThreeVector& p) const = 0;
  // Distance along the unit vector v to enter the solid from p, kInfinity if the ray misses.
  virtual G4double DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const = 0;
  // Lower bound of the distance from an outside point to the solid (0 on or inside).
  virtual G4double DistanceToIn(const G4ThreeVector& p) const = 0;
  // Distance along v to leave the solid from an inside point; with calcNorm, the exit normal
  // and whether the solid lies entirely behind the exit surface (validNorm).
  virtual G4double DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                                 const G4bool calcNorm = false, G4bool* validNorm = nullptr,
                                 G4ThreeVector* n = nullptr) const = 0;
  // Lower bound of the distance from an inside point to the surface.
  virtual G4double DistanceToOut(const G4ThreeVector& p) const = 0;

  virtual void BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const = 0;
  virtual G4VisExtent GetExtent() const;
  virtual G4double GetCubicVolume();
  virtual G4double GetSurfaceArea();
  virtual G4GeometryType GetEntityType() const = 0;
  virtual G4ThreeVector GetPointOnSurface() const;
  virtual G4VSolid* Clone() const;

  virtual std::ostream& StreamInfo(std::ostream& os) const = 0;
  void DumpInfo() const;

  virtual const G4VSolid* GetConstituentSolid(G4int no) const;
  virtual G4VSolid* GetConstituentSolid(G4int no);
  virtual const G4DisplacedSolid* GetDisplacedSolidPtr() const;
  virtual G4DisplacedSolid* GetDisplacedSolidPtr();

  G4double GetTolerance() const { return kCarTolerance; }

 protected:
  // Monte Carlo estimates over the bounding box, for solids without a closed form.
  G4double EstimateCubicVolume(G4int nStat, G4double epsilon) const;
  G4double EstimateSurfaceArea(G4int nStat, G4double ell) const;

  G4double kCarTolerance;

 private:
  G4String fshapeName;
};

std::ostream& operator<<(std::ostream& os, const G4VSolid& e);

#endif
