/*
 * Wraps a solid placed with a rotation and translation. Every query moves the point, and the
 * direction, into the wrapped solid's frame with fPtrTransform and brings normals and points back
 * with fDirectTransform. All constructors go through Absorb, which also flattens a chain of
 * displaced solids into one wrapper around the innermost solid, so each query costs a single
 * transformation. The two transforms must stay inverses of each other, and Absorb sets both.
 */
#include "G4DisplacedSolid.hh"

#include <ostream>

G4DisplacedSolid::G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid,
                                   G4RotationMatrix* rotMatrix, const G4ThreeVector& transVector)
    : G4VSolid(pName) {
  // rotMatrix is passed as given, so the stored matrix is its inverse: it describes the rotation
  // of the frame, whereas the Transform3D form gives the rotation of the solid.
  Absorb(pSolid, G4AffineTransform(rotMatrix, transVector));
}

G4DisplacedSolid::G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid,
                                   const G4Transform3D& transform)
    : G4VSolid(pName) {
  // G4AffineTransform stores the inverse of the rotation it is given, so inverting first leaves
  // the Transform3D's own rotation as the matrix applied to points.
  Absorb(pSolid, G4AffineTransform(transform.getRotation().inverse(), transform.getTranslation()));
}

G4DisplacedSolid::G4DisplacedSolid(const G4String& pName, G4VSolid* pSolid,
                                   const G4AffineTransform directTransform)
    : G4VSolid(pName) {
  Absorb(pSolid, directTransform);
}

void G4DisplacedSolid::Absorb(G4VSolid* pSolid, const G4AffineTransform& direct) {
  if (pSolid == nullptr) {
    G4ExceptionDescription ed;
    ed << "Displaced solid " << GetName() << " is made from a null solid.";
    G4Exception("G4DisplacedSolid::G4DisplacedSolid()", "GeomSolids0002", FatalException, ed);
    return;
  }
  // A displaced displaced solid moves the innermost solid by both transformations.
  if (auto* inner = dynamic_cast<G4DisplacedSolid*>(pSolid)) {
    fPtrSolid = inner->fPtrSolid;
    // The inner placement is applied first, then this one, matching the order of operator*.
    fDirectTransform = inner->fDirectTransform * direct;
  } else {
    fPtrSolid = pSolid;
    fDirectTransform = direct;
  }
  // The cached inverse every query uses to go from this frame into the solid's.
  fPtrTransform = fDirectTransform.Inverse();
}

EInside G4DisplacedSolid::Inside(const G4ThreeVector& p) const {
  return fPtrSolid->Inside(fPtrTransform.TransformPoint(p));
}

G4ThreeVector G4DisplacedSolid::SurfaceNormal(const G4ThreeVector& p) const {
  // Normals are directions, so only the rotation is applied, with no translation.
  return fDirectTransform.TransformAxis(fPtrSolid->SurfaceNormal(fPtrTransform.TransformPoint(p)));
}

G4double G4DisplacedSolid::DistanceToIn(const G4ThreeVector& p, const G4ThreeVector& v) const {
  // The direction is rotated but not translated; a rigid move keeps lengths, so the distance needs
  // no conversion back.
  return fPtrSolid->DistanceToIn(fPtrTransform.TransformPoint(p), fPtrTransform.TransformAxis(v));
}

G4double G4DisplacedSolid::DistanceToIn(const G4ThreeVector& p) const {
  return fPtrSolid->DistanceToIn(fPtrTransform.TransformPoint(p));
}

G4double G4DisplacedSolid::DistanceToOut(const G4ThreeVector& p, const G4ThreeVector& v,
                                         const G4bool calcNorm, G4bool* validNorm,
                                         G4ThreeVector* n) const {
  G4ThreeVector localNormal;
  const G4double dist =
      fPtrSolid->DistanceToOut(fPtrTransform.TransformPoint(p), fPtrTransform.TransformAxis(v),
                               calcNorm, validNorm, &localNormal);
  // The local normal is rotated back only when one was asked for and there is somewhere to put it;
  // otherwise *n is left untouched.
  if (calcNorm && n != nullptr) *n = fDirectTransform.TransformAxis(localNormal);
  return dist;
}

G4double G4DisplacedSolid::DistanceToOut(const G4ThreeVector& p) const {
  return fPtrSolid->DistanceToOut(fPtrTransform.TransformPoint(p));
}

void G4DisplacedSolid::BoundingLimits(G4ThreeVector& pMin, G4ThreeVector& pMax) const {
  G4ThreeVector lo, hi;
  fPtrSolid->BoundingLimits(lo, hi);
  pMin.set(kInfinity, kInfinity, kInfinity);
  pMax.set(-kInfinity, -kInfinity, -kInfinity);
  // Takes the extent of the eight transformed corners of the inner box. For example, a cube of
  // half-size 1 rotated 45 degrees about z reaches sqrt(2) in x and y.
  for (G4int corner = 0; corner < 8; ++corner) {
    const G4ThreeVector q = fDirectTransform.TransformPoint(
        G4ThreeVector((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                      (corner & 4) ? hi.z() : lo.z()));
    pMin.set(std::min(pMin.x(), q.x()), std::min(pMin.y(), q.y()), std::min(pMin.z(), q.z()));
    pMax.set(std::max(pMax.x(), q.x()), std::max(pMax.y(), q.y()), std::max(pMax.z(), q.z()));
  }
}

G4double G4DisplacedSolid::GetCubicVolume() {
  // A rigid move keeps volume and area, so both come from the wrapped solid.
  return fPtrSolid->GetCubicVolume();
}

G4double G4DisplacedSolid::GetSurfaceArea() {
  return fPtrSolid->GetSurfaceArea();
}

G4ThreeVector G4DisplacedSolid::GetPointOnSurface() const {
  return fDirectTransform.TransformPoint(fPtrSolid->GetPointOnSurface());
}

std::ostream& G4DisplacedSolid::StreamInfo(std::ostream& os) const {
  os << "-----------------------------------------------------------\n"
     << "    *** Dump for Displaced solid - " << GetName() << " ***\n"
     << "    ===================================================\n"
     << " Solid type: G4DisplacedSolid\n Parameters of constituent solid: \n";
  fPtrSolid->StreamInfo(os);
  return os << "    Direct transformation: " << fDirectTransform << "\n"
            << "-----------------------------------------------------------\n";
}
