/*
 * Keeps the registry of solids as a lazily created singleton. The static Register, DeRegister and
 * Clean forward to it, and GetSolid passes verbose and reverseSearch through to the shared
 * named-store search.
 */
#include "G4SolidStore.hh"

#include "G4VSolid.hh"

G4SolidStore* G4SolidStore::GetInstance() {
  static auto* store = new G4SolidStore;  // never destroyed: its objects stay reachable to the end
  return store;
}

void G4SolidStore::Register(G4VSolid* object) {
  GetInstance()->NamedStore::Register(object);
}

void G4SolidStore::DeRegister(G4VSolid* object) {
  GetInstance()->NamedStore::DeRegister(object);
}

void G4SolidStore::Clean() {
  GetInstance()->DeleteAll();
}

G4VSolid* G4SolidStore::GetSolid(const G4String& name, G4bool verbose, G4bool reverseSearch) const {
  return FindByName(name, verbose, reverseSearch, "G4SolidStore::GetSolid()");
}
