/*
 * Builds a replica volume: nReplicas copies of one logical volume laid along a Cartesian axis,
 * with a given width and offset. The constructor validates its inputs and attaches itself to the
 * mother only after they pass. GetReplicationData hands the stored parameters back to callers and
 * always reports the replica as consuming.
 */
#include "G4PVReplica.hh"

#include "G4LogicalVolume.hh"

G4PVReplica::G4PVReplica(const G4String& pName, G4LogicalVolume* pLogical, G4LogicalVolume* pMother,
                         const EAxis pAxis, const G4int nReplicas, const G4double width,
                         const G4double offset)
    : G4VPhysicalVolume(nullptr, G4ThreeVector(), pName, pLogical, nullptr),
      faxis(pAxis),
      fnReplicas(nReplicas),
      fwidth(width),
      foffset(offset) {
  // The checks run in order, and only the first failure is written to the description; an empty
  // description means every check passed. For example, nReplicas = 0 with width = -1 reports only
  // the copy count.
  G4ExceptionDescription ed;
  if (pMother == nullptr) {
    ed << "Replica " << pName << " has no mother volume.";
  } else if (pMother == pLogical) {
    ed << "Cannot place replica " << pName << " inside its own logical volume.";
  } else if (nReplicas < 1) {
    ed << "Replica " << pName << " has " << nReplicas << " copies; at least one is needed.";
  } else if (width <= 0.) {
    ed << "Replica " << pName << " has width " << width << " mm; it must be positive.";
  } else if (pAxis != kXAxis && pAxis != kYAxis && pAxis != kZAxis) {
    ed << "Replica " << pName
       << ": only the Cartesian axes kXAxis, kYAxis and kZAxis are supported by this toolkit.";
  }
  if (!ed.str().empty()) {
    G4Exception("G4PVReplica::G4PVReplica()", "GeomVol0002", FatalException, ed);
    return;
  }
  SetMotherLogical(pMother);
  pMother->AddDaughter(this);
}

// A null mother physical volume becomes a null logical mother, which the main constructor reports
// as fatal.
G4PVReplica::G4PVReplica(const G4String& pName, G4LogicalVolume* pLogical,
                         G4VPhysicalVolume* pMother, const EAxis pAxis, const G4int nReplicas,
                         const G4double width, const G4double offset)
    : G4PVReplica(pName, pLogical, pMother ? pMother->GetLogicalVolume() : nullptr, pAxis,
                  nReplicas, width, offset) {}

void G4PVReplica::GetReplicationData(EAxis& axis, G4int& nReplicas, G4double& width,
                                     G4double& offset, G4bool& consuming) const {
  axis = faxis;
  nReplicas = fnReplicas;
  width = fwidth;
  offset = foffset;
  consuming = true;
}
