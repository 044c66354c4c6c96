/*
 * Provides the registry of physical volumes as a lazily created, function-local singleton. The
 * static Register, DeRegister and Clean forward to that one instance, and GetVolume uses the
 * shared named-store search, passing reverseSearch and verbose through.
 */
#include "G4PhysicalVolumeStore.hh"

#include "G4VPhysicalVolume.hh"

G4PhysicalVolumeStore* G4PhysicalVolumeStore::GetInstance() {
  static auto* store =
      new G4PhysicalVolumeStore;  // never destroyed: its objects stay reachable to the end
  return store;
}

void G4PhysicalVolumeStore::Register(G4VPhysicalVolume* object) {
  GetInstance()->NamedStore::Register(object);
}

void G4PhysicalVolumeStore::DeRegister(G4VPhysicalVolume* object) {
  GetInstance()->NamedStore::DeRegister(object);
}

void G4PhysicalVolumeStore::Clean() {
  GetInstance()->DeleteAll();
}

G4VPhysicalVolume* G4PhysicalVolumeStore::GetVolume(const G4String& name, G4bool verbose,
                                                    G4bool reverseSearch) const {
  return FindByName(name, verbose, reverseSearch, "G4PhysicalVolumeStore::GetVolume()");
}
