/*
 * An axis-aligned box of half-lengths fDx, fDy, fDz centred on the origin, kept for navigation as
 * six planes in fPlanes. Inside, normals, distances and safeties all go to the shared convex-plane
 * routines. The planes must therefore be rebuilt whenever a half-length changes, which each setter
 * does through CheckAndSetPlanes.
 */
#include "G4Box.hh"

#include <ostream>

#include "Randomize.hh"

G4Box::G4Box(const G4String& pName, G4double pX, G4double pY, G4double pZ)
    : G4VSolid(pName), fDx(pX), fDy(pY), fDz(pZ), fHalfTolerance(0.5 * kCarTolerance) {
  CheckAndSetPlanes();
}

void G4Box::CheckAndSetPlanes() {
  // Each half-length must be at least twice the surface tolerance, so the box is thicker than its
  // own surface shell.
  if (fDx < 2 * kCarTolerance || fDy < 2 * kCarTolerance || fDz < 2 * kCarTolerance) {
    G4ExceptionDescription ed;
    ed << "Dimensions too small for solid " << GetName() << ": half-lengths " << fDx << ", " << fDy
       << ", " << fDz << " mm.";
    G4Exception("G4Box::G4Box()", "GeomSolids0002", FatalException, ed);
  }
  // Each plane has an outward unit normal and the half-length as its distance from the origin. The
  // order -x, +x, -y, +y, -z, +z is the surface index DistanceToOut uses to pick the exit normal.
  fPlanes = {{{G4ThreeVector(-1, 0, 0), fDx},
              {G4ThreeVector(1, 0, 0), fDx},
              {G4ThreeVector(0, -1, 0), fDy},
              {G4ThreeVector(0, 1, 0), fDy},
              {G4ThreeVector(0, 0, -1), fDz},
              {G4ThreeVector(0, 0, 1), fDz}}};
}

void G4Box::SetXHalfLength(G4double dx) {
  fDx = dx;
  CheckAndSetPlanes();
}

void G4Box::SetYHalfLength(G4double dy) {
  fDy = dy;
  CheckAndSetPlanes();
}

void G4Box::SetZHalfLength(G4double dz) {
  fDz = dz;
  CheckAndSetPlanes();
}

EInside G4Box::Inside(const G4ThreeVector& p) const {
  return detail::convex::Inside(fPlanes, p, fHalfTolerance);
}

G4ThreeVector G4Box::SurfaceNormal(const G4ThreeVector& p) const {
  return detail::convex::SurfaceNormal(fPlanes, p, fHalfTolerance);
}

G4double G4Box::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  // The positive margin makes a ray running in the plane of a face count as missing the box.
  return detail::convex::Intervals(fPlanes, p, v, fHalfTolerance).EntryDistance(fHalfTolerance);
}

G4double G4Box::DistanceToIn(const G4ThreeVector& p) const {
  return detail::convex::SafetyToIn(fPlanes, p);
}

G4double G4Box::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v, const G4bool calcNorm,
                              G4bool* validNorm, G4ThreeVector* n) const {
  return detail::convex::DistanceToOut(fPlanes, p, v, fHalfTolerance, calcNorm, validNorm, n);
}

G4double G4Box::DistanceToOut(const G4ThreeVector& p) const {
  return detail::convex::SafetyToOut(fPlanes, p);
}

void G4Box::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  pMin.set(-fDx, -fDy, -fDz);
  pMax.set(fDx, fDy, fDz);
}

G4double G4Box::GetCubicVolume() {
  // Full edges are twice the half-lengths; for example, half-lengths 1, 2, 3 give 8 x 6 = 48.
  return 8 * fDx * fDy * fDz;
}

G4double G4Box::GetSurfaceArea() {
  // Each pair of opposite faces has area 2 (2a)(2b) = 8ab; for example, half-lengths 1, 2, 3 give
  // 8 (2 + 6 + 3) = 88.
  return 8 * (fDx * fDy + fDy * fDz + fDz * fDx);
}

G4ThreeVector G4Box::GetPointOnSurface() const {
  // A face chosen with probability proportional to its area, then a uniform point on it.
  const G4double sxy = fDx * fDy, syz = fDy * fDz, szx = fDz * fDx;
  // Chooses the face pair: xy below sxy, yz below sxy + syz, else zx. Each weight is a product of
  // half-lengths, proportional to that pair's area.
  const G4double select = (sxy + syz + szx) * G4UniformRand();
  const G4double u = 2 * G4UniformRand() - 1, w = 2 * G4UniformRand() - 1;
  // Chooses between the two opposite faces of the pair, which have equal area.
  const G4double side = (G4UniformRand() < 0.5) ? -1. : 1.;
  if (select < sxy) return G4ThreeVector(u * fDx, w * fDy, side * fDz);
  if (select < sxy + syz) return G4ThreeVector(side * fDx, u * fDy, w * fDz);
  return G4ThreeVector(u * fDx, side * fDy, w * fDz);
}

G4VSolid* G4Box::Clone() const {
  return new G4Box(GetName(), fDx, fDy, fDz);
}

std::ostream& G4Box::StreamInfo(std::ostream& os) const {
  return os << "-----------------------------------------------------------\n"
            << "    *** Dump for solid - " << GetName() << " ***\n"
            << "    ===================================================\n"
            << " Solid type: G4Box\n Parameters: \n    half length X: " << fDx
            << " mm \n    half length Y: " << fDy << " mm \n    half length Z: " << fDz
            << " mm \n-----------------------------------------------------------\n";
}
