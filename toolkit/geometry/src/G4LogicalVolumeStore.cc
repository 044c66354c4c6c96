/*
 * Keeps every logical volume in one process-wide store. G4LogicalVolume's constructor and
 * destructor call Register and DeRegister, GetVolume searches through FindByName, and Clean hands
 * every registered volume to DeleteAll.
 */
#include "G4LogicalVolumeStore.hh"

#include "G4LogicalVolume.hh"

G4LogicalVolumeStore* G4LogicalVolumeStore::GetInstance() {
  static auto* store =
      new G4LogicalVolumeStore;  // never destroyed: its objects stay reachable to the end
  return store;
}

void G4LogicalVolumeStore::Register(G4LogicalVolume* object) {
  GetInstance()->NamedStore::Register(object);
}

void G4LogicalVolumeStore::DeRegister(G4LogicalVolume* object) {
  GetInstance()->NamedStore::DeRegister(object);
}

void G4LogicalVolumeStore::Clean() {
  GetInstance()->DeleteAll();
}

G4LogicalVolume* G4LogicalVolumeStore::GetVolume(const G4String& name, G4bool verbose,
                                                 G4bool reverseSearch) const {
  return FindByName(name, verbose, reverseSearch, "G4LogicalVolumeStore::GetVolume()");
}
