// The store of all logical volumes: every one registers itself on construction and leaves on
// deletion. Clean() deletes all of them, as a geometry rebuild does before constructing anew.

#ifndef G4LogicalVolumeStore_hh
#define G4LogicalVolumeStore_hh

#include "detail/NamedStore.hh"
#include "globals.hh"

class G4LogicalVolume;

class G4LogicalVolumeStore : public detail::NamedStore<G4LogicalVolume> {
 public:
  static G4LogicalVolumeStore* GetInstance();

  G4LogicalVolumeStore(const G4LogicalVolumeStore&) = delete;
  G4LogicalVolumeStore& operator=(const G4LogicalVolumeStore&) = delete;

  static void Register(G4LogicalVolume* object);
  static void DeRegister(G4LogicalVolume* object);
  static void Clean();

  G4LogicalVolume* GetVolume(const G4String& name, G4bool verbose = true,
                             G4bool reverseSearch = false) const;

 private:
  G4LogicalVolumeStore() = default;
};

#endif
