/*
 * Places one logical volume as a daughter of a mother logical volume at a fixed rotation and
 * translation. Each of the four constructors ends in Place. Place rejects a missing logical volume
 * or a volume placed inside itself, links the placement to its mother and, if asked, runs the
 * overlap check. The two transform-based constructors compute the frame rotation themselves and
 * record in fAllocatedRotM whether a matrix was allocated; the destructor deletes the rotation
 * only when that flag is set.
 */
#include "G4PVPlacement.hh"

#include "G4LogicalVolume.hh"
#include "detail/OverlapCheck.hh"

namespace {
// Returns null for an identity rotation, so no matrix is stored; otherwise the caller owns the new
// matrix. For example, a transform that turns the object by +30° about z gives a frame rotation of
// -30° about z.
G4RotationMatrix* NewFrameRotation(const G4Transform3D& transform) {
  // The transform moves the object; the placement stores the frame rotation, its inverse.
  const G4RotationMatrix frame = transform.getRotation().inverse();
  return frame.isIdentity() ? nullptr : new G4RotationMatrix(frame);
}

// Lets the constructors that take a mother physical volume forward to the logical-mother forms. A
// null mother yields null, which Place accepts and leaves the volume unattached.
G4LogicalVolume* LogicalOf(G4VPhysicalVolume* pMother) {
  return (pMother != nullptr) ? pMother->GetLogicalVolume() : nullptr;
}
}  // namespace

G4PVPlacement::G4PVPlacement(G4RotationMatrix* pRot, const G4ThreeVector& tlate,
                             G4LogicalVolume* pCurrentLogical, const G4String& pName,
                             G4LogicalVolume* pMotherLogical, G4bool pMany, G4int pCopyNo,
                             G4bool pSurfChk)
    : G4VPhysicalVolume(pRot, tlate, pName, pCurrentLogical, nullptr),
      fmany(pMany),
      fcopyNo(pCopyNo) {
  Place(pMotherLogical, pSurfChk);
}

// fAllocatedRotM is read from GetRotation after the base is built, so it is true only when
// NewFrameRotation returned a new matrix.
G4PVPlacement::G4PVPlacement(const G4Transform3D& Transform3D, G4LogicalVolume* pCurrentLogical,
                             const G4String& pName, G4LogicalVolume* pMotherLogical, G4bool pMany,
                             G4int pCopyNo, G4bool pSurfChk)
    : G4VPhysicalVolume(NewFrameRotation(Transform3D), Transform3D.getTranslation(), pName,
                        pCurrentLogical, nullptr),
      fmany(pMany),
      fAllocatedRotM(GetRotation() != nullptr),
      fcopyNo(pCopyNo) {
  Place(pMotherLogical, pSurfChk);
}

G4PVPlacement::G4PVPlacement(G4RotationMatrix* pRot, const G4ThreeVector& tlate,
                             const G4String& pName, G4LogicalVolume* pLogical,
                             G4VPhysicalVolume* pMother, G4bool pMany, G4int pCopyNo,
                             G4bool pSurfChk)
    : G4PVPlacement(pRot, tlate, pLogical, pName, LogicalOf(pMother), pMany, pCopyNo, pSurfChk) {}

G4PVPlacement::G4PVPlacement(const G4Transform3D& Transform3D, const G4String& pName,
                             G4LogicalVolume* pLogical, G4VPhysicalVolume* pMother, G4bool pMany,
                             G4int pCopyNo, G4bool pSurfChk)
    : G4PVPlacement(Transform3D, pLogical, pName, LogicalOf(pMother), pMany, pCopyNo, pSurfChk) {}

G4PVPlacement::~G4PVPlacement() {
  if (fAllocatedRotM) delete GetRotation();
}

// This is the shared tail of every constructor, and both errors use the same exception code. A
// null mother is not an error; the volume simply stays without a mother.
void G4PVPlacement::Place(G4LogicalVolume* pMotherLogical, G4bool pSurfChk) {
  if (GetLogicalVolume() == nullptr) {
    G4ExceptionDescription ed;
    ed << "Placement " << GetName() << " has no logical volume.";
    G4Exception("G4PVPlacement::G4PVPlacement()", "GeomVol0002", FatalException, ed);
    return;
  }
  if (pMotherLogical == nullptr) return;
  if (pMotherLogical == GetLogicalVolume()) {
    G4ExceptionDescription ed;
    ed << "Cannot place a volume inside itself! Volume " << GetName() << " of logical volume "
       << pMotherLogical->GetName() << ".";
    G4Exception("G4PVPlacement::G4PVPlacement()", "GeomVol0002", FatalException, ed);
    return;
  }
  // Attaching happens only after both checks pass, and the overlap check below runs on the already
  // attached volume.
  SetMotherLogical(pMotherLogical);
  pMotherLogical->AddDaughter(this);
  // This class's own check, also when called from a constructor.
  if (pSurfChk) G4PVPlacement::CheckOverlaps();
}

// A placement is not replicated, so the output arguments are left untouched.
void G4PVPlacement::GetReplicationData(EAxis&, G4int&, G4double&, G4double&, G4bool&) const {}

// Passes res, tol, verbose and errMax through unchanged to the shared overlap routine.
G4bool G4PVPlacement::CheckOverlaps(G4int res, G4double tol, G4bool verbose, G4int errMax) {
  return detail::CheckPlacementOverlaps(*this, res, tol, verbose, errMax);
}
