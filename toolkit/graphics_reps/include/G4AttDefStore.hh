// G4AttDefStore: named, program-wide stores of attribute definitions. GetInstance creates the
// store of a name on first use (isNew tells the caller to fill it) and returns the same store
// afterwards, so each class describes its attributes once. The stores live to the end of the
// program.
#ifndef G4AttDefStore_hh
#define G4AttDefStore_hh

#include <map>

#include "G4AttDef.hh"
#include "globals.hh"

namespace G4AttDefStore {

std::map<G4String, G4AttDef>* GetInstance(const G4String& storeName, G4bool& isNew);

// The name under which a store is kept; false when the store is not one of these.
G4bool GetStoreKey(const std::map<G4String, G4AttDef>* definitions, G4String& key);

}  // namespace G4AttDefStore

#endif
