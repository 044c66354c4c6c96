/*
 * Represents solid A with solid B cut away, and answers each geometry query by combining the
 * answers of the two parts. A point counts as inside only when it is inside A and outside B.
 * Normals taken from B's surface are negated because the wall of the hole faces into B. The ray
 * version of DistanceToIn steps alternately out of B and into A, while the safety distances take
 * conservative bounds from the two parts.
 */
#include "G4SubtractionSolid.hh"

#include "detail/BooleanMarching.hh"

G4SubtractionSolid::G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB)
    : G4BooleanSolid(pName, pSolidA, pSolidB) {}

G4SubtractionSolid::G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                                       G4RotationMatrix* rotMatrix,
                                       const G4ThreeVector& transVector)
    : G4BooleanSolid(pName, pSolidA, pSolidB, rotMatrix, transVector) {}

G4SubtractionSolid::G4SubtractionSolid(const G4String& pName, G4VSolid* pSolidA, G4VSolid* pSolidB,
                                       const G4Transform3D& transform)
    : G4BooleanSolid(pName, pSolidA, pSolidB, transform) {}

// The clone shares the same constituent solid pointers rather than copying the solids.
G4VSolid* G4SubtractionSolid::Clone() const {
  return new G4SubtractionSolid(GetName(), fPtrSolidA, fPtrSolidB);
}

// The cases are tested in order: a point outside A, or strictly inside B, is outside; a point
// inside A and outside B is inside; anything else is on the surface. For example, a point on A's
// surface but outside B gives kSurface.
EInside G4SubtractionSolid::Inside(const G4ThreeVector& p) const {
  const EInside a = fPtrSolidA->Inside(p);
  if (a == kOutside) return kOutside;
  const EInside b = fPtrSolidB->Inside(p);
  if (b == kInside) return kOutside;
  if (a == kInside && b == kOutside) return kInside;
  if (a == kSurface && b == kSurface) {
    // A face of the hole flush with a face of A (same orientation) is open, not material.
    const G4double cosine = fPtrSolidA->SurfaceNormal(p).dot(fPtrSolidB->SurfaceNormal(p));
    // A threshold of 1 - 1e-9 means the two normals must agree to within about 4.5e-5 rad.
    if (cosine > 1 - 1e-9) return kOutside;
  }
  return kSurface;
}

// A point that is on A's surface and outside B, or on B's surface and not outside A, takes that
// surface's normal. Otherwise the result comes from whichever part's boundary is nearer by its
// safety distance, measured on the side the point lies.
G4ThreeVector G4SubtractionSolid::SurfaceNormal(const G4ThreeVector& p) const {
  const EInside a = fPtrSolidA->Inside(p), b = fPtrSolidB->Inside(p);
  if (a == kSurface && b == kOutside) return fPtrSolidA->SurfaceNormal(p);
  if (b == kSurface && a != kOutside) return -fPtrSolidB->SurfaceNormal(p);
  const G4double dA = (a == kOutside) ? fPtrSolidA->DistanceToIn(p) : fPtrSolidA->DistanceToOut(p);
  const G4double dB = (b == kOutside) ? fPtrSolidB->DistanceToIn(p) : fPtrSolidB->DistanceToOut(p);
  return (dA <= dB) ? fPtrSolidA->SurfaceNormal(p) : -fPtrSolidB->SurfaceNormal(p);
}

// Marches along v. While the ray enters B it jumps to B's exit; otherwise it jumps to A's entry,
// until it reaches a point entering A but not B. Each step goes through detail::AtLeastTolerance
// with kCarTolerance, and q is recomputed from p each time rather than accumulated. After
// kMaxBooleanSteps steps the march gives up and returns kInfinity.
G4double G4SubtractionSolid::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  G4double dist = 0.;
  G4ThreeVector q = p;
  for (G4int step = 0; step < detail::kMaxBooleanSteps; ++step) {
    const bool inB = detail::GoesInto(*fPtrSolidB, q, v);
    if (!inB && detail::GoesInto(*fPtrSolidA, q, v)) return dist;
    G4double d;
    if (inB) {
      d = fPtrSolidB->DistanceToOut(q, v);
    } else {
      d = fPtrSolidA->DistanceToIn(q, v);
      // A ray that misses A can never reach material.
      if (d == kInfinity) return kInfinity;
    }
    dist += detail::AtLeastTolerance(d, kCarTolerance);
    q = p + dist * v;
  }
  return kInfinity;
}

// A point inside both A and B is in the hole, so the safety is its distance out of B. Otherwise
// A's safety is used, and since A minus B lies within A it never overshoots.
G4double G4SubtractionSolid::DistanceToIn(const G4ThreeVector& p) const {
  if (fPtrSolidA->Inside(p) != kOutside && fPtrSolidB->Inside(p) != kOutside) {
    return fPtrSolidB->DistanceToOut(p);
  }
  return fPtrSolidA->DistanceToIn(p);
}

// The exit is whichever comes first along v: leaving A or entering B. When normals are requested,
// validNorm is set false on both paths, and B's normal is negated at the entry point.
G4double G4SubtractionSolid::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                                           const G4bool calcNorm, G4bool* validNorm,
                                           G4ThreeVector* n) const {
  G4bool validA = false;
  G4ThreeVector normalA;
  const G4double distA = fPtrSolidA->DistanceToOut(p, v, calcNorm, &validA, &normalA);
  const G4double distB = fPtrSolidB->DistanceToIn(p, v);
  if (distB < distA) {
    if (calcNorm) {
      if (validNorm != nullptr) *validNorm = false;
      if (n != nullptr) *n = -fPtrSolidB->SurfaceNormal(p + distB * v);
    }
    return distB;
  }
  if (calcNorm) {
    if (validNorm != nullptr) *validNorm = false;
    if (n != nullptr) *n = normalA;
  }
  return distA;
}

// Leaving A and entering B are both ways out, so the smaller of the two safeties bounds them both.
G4double G4SubtractionSolid::DistanceToOut(const G4ThreeVector& p) const {
  return std::min(fPtrSolidA->DistanceToOut(p), fPtrSolidB->DistanceToIn(p));
}

// A's box encloses A minus B, because removing B never enlarges the solid.
void G4SubtractionSolid::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  fPtrSolidA->BoundingLimits(pMin, pMax);
}
