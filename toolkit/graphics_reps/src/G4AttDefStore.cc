/*
 * Keeps every store in one function-local map from store name to an owned definitions map.
 * GetInstance's operator[] inserts an empty slot for a new name, which is then filled and reported
 * through isNew, so later calls return the same pointer. GetStoreKey searches all stores by
 * address.
 */
#include "G4AttDefStore.hh"

#include <memory>

namespace {

using Definitions = std::map<G4String, G4AttDef>;

std::map<G4String, std::unique_ptr<Definitions>>& Stores() {
  static std::map<G4String, std::unique_ptr<Definitions>> stores;
  return stores;
}

}  // namespace

namespace G4AttDefStore {

std::map<G4String, G4AttDef>* GetInstance(const G4String& storeName, G4bool& isNew) {
  // operator[] creates a null slot for an unknown name, which marks the store as new.
  auto& slot = Stores()[storeName];
  isNew = slot == nullptr;
  if (isNew) slot = std::make_unique<Definitions>();
  return slot.get();
}

G4bool GetStoreKey(const std::map<G4String, G4AttDef>* definitions, G4String& key) {
  for (const auto& [name, store] : Stores()) {
    if (store.get() == definitions) {
      key = name;
      return true;
    }
  }
  return false;
}

}  // namespace G4AttDefStore
