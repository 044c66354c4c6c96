/*
 * Base placement of a logical volume with a rotation and translation. It registers with the
 * physical volume store when constructed. When destroyed, it is removed from its mother and
 * deregistered.
 */
#include "G4VPhysicalVolume.hh"

#include "G4LogicalVolume.hh"
#include "G4PhysicalVolumeStore.hh"

// The mother argument is unnamed and ignored here.
G4VPhysicalVolume::G4VPhysicalVolume(G4RotationMatrix* pRot, const G4ThreeVector& tlate,
                                     const G4String& pName, G4LogicalVolume* pLogical,
                                     G4VPhysicalVolume*)
    : frot(pRot), ftrans(tlate), flogical(pLogical), fname(pName) {
  G4PhysicalVolumeStore::Register(this);
}

G4VPhysicalVolume::~G4VPhysicalVolume() {
  if (flmother != nullptr) flmother->RemoveDaughter(this);
  G4PhysicalVolumeStore::DeRegister(this);
}

G4RotationMatrix G4VPhysicalVolume::GetObjectRotationValue() const {
  // The object rotation is the inverse of the stored frame rotation. A null rotation gives the
  // identity.
  return (frot != nullptr) ? frot->inverse() : G4RotationMatrix();
}

// The base class does no check and reports no overlap.
G4bool G4VPhysicalVolume::CheckOverlaps(G4int, G4double, G4bool, G4int) {
  return false;
}
