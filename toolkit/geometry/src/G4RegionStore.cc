/*
 * Keeps the registry of regions as a lazily created singleton and applies operations to all
 * regions at once: testing whether any is modified, resetting the flags and rebuilding the
 * material lists. Regions register themselves when constructed, so FindOrCreateRegion only has to
 * construct a new region for the store to hold it.
 */
#include "G4RegionStore.hh"

G4RegionStore* G4RegionStore::GetInstance() {
  static auto* store = new G4RegionStore;  // never destroyed: its objects stay reachable to the end
  return store;
}

void G4RegionStore::Register(G4Region* pRegion) {
  GetInstance()->NamedStore::Register(pRegion);
}

void G4RegionStore::DeRegister(G4Region* pRegion) {
  GetInstance()->NamedStore::DeRegister(pRegion);
}

void G4RegionStore::Clean() {
  GetInstance()->DeleteAll();
}

// The reverseSearch argument of the shared lookup is fixed to false here.
G4Region* G4RegionStore::GetRegion(const G4String& name, G4bool verbose) const {
  return FindByName(name, verbose, false, "G4RegionStore::GetRegion()");
}

G4Region* G4RegionStore::FindOrCreateRegion(const G4String& name) {
  G4Region* region = GetRegion(name, false);
  return (region != nullptr) ? region : new G4Region(name);
}

// Returns true as soon as any region reports a change since the flags were last reset.
G4bool G4RegionStore::IsModified() const {
  return std::any_of(begin(), end(), [](const G4Region* r) { return r->IsModified(); });
}

void G4RegionStore::ResetRegionModified() {
  for (G4Region* region : *this) region->RegionModified(false);
}

// The volume argument is ignored; each registered region rebuilds its list from its own roots.
void G4RegionStore::UpdateMaterialList(G4VPhysicalVolume*) {
  for (G4Region* region : *this) region->UpdateMaterialList();
}
