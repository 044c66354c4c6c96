/*
 * Implements the solid made of the points common to two solids, A and B. The transformed
 * constructors pass B's placement on to G4BooleanSolid. Point queries combine the two
 * constituents' answers: being inside needs both, and isotropic distances take the larger value to
 * enter and the smaller to leave. Ray entry marches along the ray until both constituents are
 * entered, and ray exit takes the first exit from either.
 */
#include "G4IntersectionSolid.hh"

#include "detail/BooleanMarching.hh"

G4IntersectionSolid::G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA,
                                         G4VSolid* pSolidB)
    : G4BooleanSolid(pName, pSolidA, pSolidB) {}

G4IntersectionSolid::G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA,
                                         G4VSolid* pSolidB, G4RotationMatrix* rotMatrix,
                                         const G4ThreeVector& transVector)
    : G4BooleanSolid(pName, pSolidA, pSolidB, rotMatrix, transVector) {}

G4IntersectionSolid::G4IntersectionSolid(const G4String& pName, G4VSolid* pSolidA,
                                         G4VSolid* pSolidB, const G4Transform3D& transform)
    : G4BooleanSolid(pName, pSolidA, pSolidB, transform) {}

G4VSolid* G4IntersectionSolid::Clone() const {
  return new G4IntersectionSolid(GetName(), fPtrSolidA, fPtrSolidB);
}

// A point is outside if it is outside either solid, inside only if it is strictly inside both, and
// on the surface otherwise. B is not queried once A has already ruled the point out.
EInside G4IntersectionSolid::Inside(const G4ThreeVector& p) const {
  const EInside a = fPtrSolidA->Inside(p);
  if (a == kOutside) return kOutside;
  const EInside b = fPtrSolidB->Inside(p);
  if (b == kOutside) return kOutside;
  return (a == kInside && b == kInside) ? kInside : kSurface;
}

G4ThreeVector G4IntersectionSolid::SurfaceNormal(const G4ThreeVector& p) const {
  const EInside a = fPtrSolidA->Inside(p), b = fPtrSolidB->Inside(p);
  // A surface point of either solid that is not outside the other lies on the intersection's
  // boundary, so that solid's normal is used, with A first. Anywhere else, the normal of the
  // surface nearer by isotropic distance is returned, and ties go to A.
  if (a == kSurface && b != kOutside) return fPtrSolidA->SurfaceNormal(p);
  if (b == kSurface && a != kOutside) return fPtrSolidB->SurfaceNormal(p);
  const G4double dA = (a == kOutside) ? fPtrSolidA->DistanceToIn(p) : fPtrSolidA->DistanceToOut(p);
  const G4double dB = (b == kOutside) ? fPtrSolidB->DistanceToIn(p) : fPtrSolidB->DistanceToOut(p);
  return (dA <= dB) ? fPtrSolidA->SurfaceNormal(p) : fPtrSolidB->SurfaceNormal(p);
}

G4double G4IntersectionSolid::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  G4double dist = 0.;
  G4ThreeVector q = p;
  // Each pass jumps to the farther of the entries still needed and re-tests, because by entering
  // one solid the ray may already have left the other. Example: from q, A is entered at 2 and B at
  // 5, so d=5. At 5 either both hold and dist is returned, or another pass follows. After
  // kMaxBooleanSteps passes the result is kInfinity.
  for (G4int step = 0; step < detail::kMaxBooleanSteps; ++step) {
    const bool inA = detail::GoesInto(*fPtrSolidA, q, v);
    const bool inB = detail::GoesInto(*fPtrSolidB, q, v);
    if (inA && inB) return dist;
    // Until the farther of the two entries the ray cannot be inside both.
    G4double d = 0.;
    if (!inA) d = fPtrSolidA->DistanceToIn(q, v);
    if (!inB) d = std::max(d, fPtrSolidB->DistanceToIn(q, v));
    if (d == kInfinity) return kInfinity;
    dist += detail::AtLeastTolerance(d, kCarTolerance);
    q = p + dist * v;
  }
  return kInfinity;
}

G4double G4IntersectionSolid::DistanceToIn(const G4ThreeVector& p) const {
  // The larger distance is a lower bound, since a point has to reach both solids before it reaches
  // their intersection.
  return std::max(fPtrSolidA->DistanceToIn(p), fPtrSolidB->DistanceToIn(p));
}

G4double G4IntersectionSolid::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                                            const G4bool calcNorm, G4bool* validNorm,
                                            G4ThreeVector* n) const {
  G4bool validA = false, validB = false;
  G4ThreeVector normalA, normalB;
  const G4double distA = fPtrSolidA->DistanceToOut(p, v, calcNorm, &validA, &normalA);
  const G4double distB = fPtrSolidB->DistanceToOut(p, v, calcNorm, &validB, &normalB);
  // The ray leaves the intersection at the first exit from either solid. On a tie, A's distance
  // and normal are used.
  const bool exitA = distA <= distB;
  if (calcNorm) {
    if (validNorm != nullptr) *validNorm = exitA ? validA : validB;
    if (n != nullptr) *n = exitA ? normalA : normalB;
  }
  return exitA ? distA : distB;
}

G4double G4IntersectionSolid::DistanceToOut(const G4ThreeVector& p) const {
  return std::min(fPtrSolidA->DistanceToOut(p), fPtrSolidB->DistanceToOut(p));
}

void G4IntersectionSolid::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  G4ThreeVector minA, maxA, minB, maxB;
  fPtrSolidA->BoundingLimits(minA, maxA);
  fPtrSolidB->BoundingLimits(minB, maxB);
  // This is the common part of the two boxes. If the boxes are disjoint along an axis, pMin
  // exceeds pMax on that axis.
  pMin.set(std::max(minA.x(), minB.x()), std::max(minA.y(), minB.y()),
           std::max(minA.z(), minB.z()));
  pMax.set(std::min(maxA.x(), maxB.x()), std::min(maxA.y(), maxB.y()),
           std::min(maxA.z(), maxB.z()));
}
