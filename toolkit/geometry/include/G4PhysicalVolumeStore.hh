// The store of all physical volumes: every one registers itself on construction and leaves on
// deletion. Clean() deletes all of them, as a geometry rebuild does before constructing anew.

#ifndef G4PhysicalVolumeStore_hh
#define G4PhysicalVolumeStore_hh

#include "detail/NamedStore.hh"
#include "globals.hh"

class G4VPhysicalVolume;

class G4PhysicalVolumeStore : public detail::NamedStore<G4VPhysicalVolume> {
 public:
  static G4PhysicalVolumeStore* GetInstance();

  G4PhysicalVolumeStore(const G4PhysicalVolumeStore&) = delete;
  G4PhysicalVolumeStore& operator=(const G4PhysicalVolumeStore&) = delete;

  static void Register(G4VPhysicalVolume* object);
  static void DeRegister(G4VPhysicalVolume* object);
  static void Clean();

  G4VPhysicalVolume* GetVolume(const G4String& name, G4bool verbose = true,
                               G4bool reverseSearch = false) const;

 private:
  G4PhysicalVolumeStore() = default;
};

#endif
