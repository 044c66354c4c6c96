/*
 * The shared base of Boolean solids. It holds the two constituents, wrapping B in a
 * G4DisplacedSolid when a rotation and translation or a transform is given. It supplies the parts
 * every Boolean computes the same way. Volume and area are estimated once and cached. Surface
 * points are drawn from the constituents and kept only if they lie on the combined surface, and
 * the dump prints both constituents.
 */
#include "G4BooleanSolid.hh"

#include <ostream>

#include "Randomize.hh"

G4BooleanSolid::G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB)
    : G4VSolid(pName),
      fPtrSolidA(pSolidA),
      fPtrSolidB(pSolidB),
      fHalfTolerance(0.5 * kCarTolerance) {
  // Every method below dereferences both constituents, so a null one is fatal at construction.
  if (pSolidA == nullptr || pSolidB == nullptr) {
    G4ExceptionDescription ed;
    ed << "Boolean solid " << pName << " is made from a null constituent.";
    G4Exception("G4BooleanSolid::G4BooleanSolid()", "GeomSolids0002", FatalException, ed);
  }
}

G4BooleanSolid::G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                               G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector)
    : G4BooleanSolid(pName, pSolidA,
                     new G4DisplacedSolid("placedB", pSolidB, rotMatrix, transVector)) {}

G4BooleanSolid::G4BooleanSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                               const G4Transform3D& transform)
    : G4BooleanSolid(pName, pSolidA, new G4DisplacedSolid("placedB", pSolidB, transform)) {}

const G4VSolid* G4BooleanSolid::GetConstituentSolid(G4int no) const {
  if (no == 0) return fPtrSolidA;
  if (no == 1) return fPtrSolidB;
  G4ExceptionDescription ed;
  ed << "Boolean solid " << GetName() << " has constituents 0 and 1, not " << no << ".";
  G4Exception("G4BooleanSolid::GetConstituentSolid()", "GeomSolids0002", FatalException, ed);
  return nullptr;
}

G4VSolid* G4BooleanSolid::GetConstituentSolid(G4int no) {
  // Reuses the const lookup and casts const away, so both overloads share the index check.
  return const_cast<G4VSolid*>(std::as_const(*this).GetConstituentSolid(no));
}

G4double G4BooleanSolid::GetCubicVolume() {
  // A negative cached value means not yet estimated; once an estimate is stored, later calls
  // return it without sampling.
  if (fCubicVolume < 0) fCubicVolume = EstimateCubicVolume(fStatistics, fCubVolEpsilon);
  return fCubicVolume;
}

G4double G4BooleanSolid::GetSurfaceArea() {
  if (fSurfaceArea < 0) fSurfaceArea = EstimateSurfaceArea(fStatistics, -1.);
  return fSurfaceArea;
}

G4ThreeVector G4BooleanSolid::GetPointOnSurface() const {
  const G4double areaA = fPtrSolidA->GetSurfaceArea();
  const G4double areaB = fPtrSolidB->GetSurfaceArea();
  for (G4int attempt = 0; attempt < 100000; ++attempt) {
    // Picks A or B with probability proportional to its surface area. A point of one constituent's
    // surface that another part removes is not on this solid's surface and is retried.
    const G4VSolid* from = (G4UniformRand() * (areaA + areaB) < areaA) ? fPtrSolidA : fPtrSolidB;
    const G4ThreeVector p = from->GetPointOnSurface();
    if (Inside(p) == kSurface) return p;
  }
  G4ExceptionDescription ed;
  ed << "No point on the surface of " << GetName() << " found in 100000 attempts.";
  G4Exception("G4BooleanSolid::GetPointOnSurface()", "GeomSolids1001", JustWarning, ed);
  // After 100000 misses, falls back to a point on A, which may not lie on this solid's surface.
  return fPtrSolidA->GetPointOnSurface();
}

std::ostream& G4BooleanSolid::StreamInfo(std::ostream& os) const {
  os << "-----------------------------------------------------------\n"
     << "    *** Dump for Boolean solid - " << GetName() << " ***\n"
     << "    ===================================================\n"
     << " Solid type: " << GetEntityType() << "\n Parameters of constituent solids: \n"
     << "===========================================================\n";
  fPtrSolidA->StreamInfo(os);
  fPtrSolidB->StreamInfo(os);
  return os << "===========================================================\n";
}
