/*
 * Forms the union of two solids; the base class handles the optional placement of B. Inside and
 * SurfaceNormal combine the two constituents' classifications. Ray entry and safety take the
 * smaller or larger of the constituent values. Ray exit marches through constituents that overlap
 * along the ray until neither carries it on.
 */
#include "G4UnionSolid.hh"

#include "detail/BooleanMarching.hh"

G4UnionSolid::G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB)
    : G4BooleanSolid(pName, pSolidA, pSolidB) {}

G4UnionSolid::G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                           G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector)
    : G4BooleanSolid(pName, pSolidA, pSolidB, rotMatrix, transVector) {}

G4UnionSolid::G4UnionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                           const G4Transform3D& transform)
    : G4BooleanSolid(pName, pSolidA, pSolidB, transform) {}

G4VSolid* G4UnionSolid::Clone() const {
  return new G4UnionSolid(GetName(), fPtrSolidA, fPtrSolidB);
}

EInside G4UnionSolid::Inside(const G4ThreeVector& p) const {
  const EInside a = fPtrSolidA->Inside(p);
  if (a == kInside) return kInside;
  const EInside b = fPtrSolidB->Inside(p);
  if (b == kInside) return kInside;
  if (a == kOutside && b == kOutside) return kOutside;
  if (a == kSurface && b == kSurface) {
    // Abutting faces (opposite normals) are interior to the union.
    const G4double cosine = fPtrSolidA->SurfaceNormal(p).dot(fPtrSolidB->SurfaceNormal(p));
    // The threshold 1e-9 accepts only nearly exactly opposite normals. Every other pair of surface
    // hits stays on the union's surface.
    if (cosine < -1 + 1e-9) return kInside;
  }
  return kSurface;
}

G4ThreeVector G4UnionSolid::SurfaceNormal(const G4ThreeVector& p) const {
  // A constituent's normal is used only where p is on its surface and not inside the other,
  // because a surface point buried in the other solid is not on the union's boundary.
  const EInside a = fPtrSolidA->Inside(p), b = fPtrSolidB->Inside(p);
  if (a == kSurface && b != kInside) return fPtrSolidA->SurfaceNormal(p);
  if (b == kSurface && a != kInside) return fPtrSolidB->SurfaceNormal(p);
  // Off the surface: the normal of the constituent whose surface is nearer.
  const G4double dA = (a == kOutside) ? fPtrSolidA->DistanceToIn(p) : fPtrSolidA->DistanceToOut(p);
  const G4double dB = (b == kOutside) ? fPtrSolidB->DistanceToIn(p) : fPtrSolidB->DistanceToOut(p);
  return (dA <= dB) ? fPtrSolidA->SurfaceNormal(p) : fPtrSolidB->SurfaceNormal(p);
}

G4double G4UnionSolid::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  // The ray enters the union where it first enters either constituent. If it misses both, both
  // return kInfinity and the result stays kInfinity.
  return std::min(fPtrSolidA->DistanceToIn(p, v), fPtrSolidB->DistanceToIn(p, v));
}

G4double G4UnionSolid::DistanceToIn(const G4ThreeVector& p) const {
  return std::min(fPtrSolidA->DistanceToIn(p), fPtrSolidB->DistanceToIn(p));
}

G4double G4UnionSolid::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                                     const G4bool calcNorm, G4bool* validNorm,
                                     G4ThreeVector* n) const {
  // Each step moves the point to where the first containing constituent ends. If the ray then goes
  // into either constituent, the march continues. kMaxBooleanSteps bounds the number of steps. q
  // is recomputed from p and the accumulated distance, so rounding does not build up along the
  // march.
  G4double dist = 0.;
  G4ThreeVector q = p;
  const G4VSolid* lastExited = fPtrSolidA;
  for (G4int step = 0; step < detail::kMaxBooleanSteps; ++step) {
    const bool inA = detail::GoesInto(*fPtrSolidA, q, v);
    const bool inB = detail::GoesInto(*fPtrSolidB, q, v);
    if (!inA && !inB) break;
    // Leave the constituent that ends first; the other may still carry the ray on.
    const G4double dA = inA ? fPtrSolidA->DistanceToOut(q, v) : kInfinity;
    const G4double dB = inB ? fPtrSolidB->DistanceToOut(q, v) : kInfinity;
    lastExited = (dA <= dB) ? fPtrSolidA : fPtrSolidB;
    dist += detail::AtLeastTolerance(std::min(dA, dB), kCarTolerance);
    q = p + dist * v;
  }
  if (calcNorm) {
    // The normal comes from the constituent left last and is never marked as valid.
    if (validNorm != nullptr) *validNorm = false;
    if (n != nullptr) *n = lastExited->SurfaceNormal(q);
  }
  return dist;
}

G4double G4UnionSolid::DistanceToOut(const G4ThreeVector& p) const {
  // A ball inside either constituent is inside the union.
  G4double safety = 0.;
  if (fPtrSolidA->Inside(p) != kOutside) safety = fPtrSolidA->DistanceToOut(p);
  // The larger ball still lies wholly in one constituent, so it is inside the union.
  if (fPtrSolidB->Inside(p) != kOutside) safety = std::max(safety, fPtrSolidB->DistanceToOut(p));
  return safety;
}

void G4UnionSolid::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  G4ThreeVector minA, maxA, minB, maxB;
  fPtrSolidA->BoundingLimits(minA, maxA);
  fPtrSolidB->BoundingLimits(minB, maxB);
  // The union's box is the per-axis envelope of both constituents' boxes.
  pMin.set(std::min(minA.x(), minB.x()), std::min(minA.y(), minB.y()),
           std::min(minA.z(), minB.z()));
  pMax.set(std::max(maxA.x(), maxB.x()), std::max(maxA.y(), maxB.y()),
           std::max(maxA.z(), maxB.z()));
}
