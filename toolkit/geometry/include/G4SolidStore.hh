// The store of all solids: every one registers itself on construction and leaves on
// deletion. Clean() deletes all of them, as a geometry rebuild does before constructing anew.

#ifndef G4SolidStore_hh
#define G4SolidStore_hh

#include "detail/NamedStore.hh"
#include "globals.hh"

class G4VSolid;

class G4SolidStore : public detail::NamedStore<G4VSolid> {
 public:
  static G4SolidStore* GetInstance();

  G4SolidStore(const G4SolidStore&) = delete;
  G4SolidStore& operator=(const G4SolidStore&) = delete;

  static void Register(G4VSolid* object);
  static void DeRegister(G4VSolid* object);
  static void Clean();

  G4VSolid* GetSolid(const G4String& name, G4bool verbose = true,
                     G4bool reverseSearch = false) const;

 private:
  G4SolidStore() = default;
};

#endif
