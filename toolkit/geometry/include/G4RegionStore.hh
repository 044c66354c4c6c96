// The store of all regions: lookup by name, deregistration of a region that is being
// replaced (as a geometry rebuild does), and Clean(), which deletes every region.

#ifndef G4RegionStore_hh
#define G4RegionStore_hh

#include "G4Region.hh"
#include "detail/NamedStore.hh"
#include "globals.hh"

class G4VPhysicalVolume;

class G4RegionStore : public detail::NamedStore<G4Region> {
 public:
  static G4RegionStore* GetInstance();

  G4RegionStore(const G4RegionStore&) = delete;
  G4RegionStore& operator=(const G4RegionStore&) = delete;

  static void Register(G4Region* pRegion);
  static void DeRegister(G4Region* pRegion);
  static void Clean();

  // The region named name; nullptr, with a warning when verbose, if there is none.
  G4Region* GetRegion(const G4String& name, G4bool verbose = true) const;
  G4Region* FindOrCreateRegion(const G4String& name);

  G4bool IsModified() const;
  void ResetRegionModified();
  // Refreshes every region's material list.
  void UpdateMaterialList(G4VPhysicalVolume* currentWorld = nullptr);

 private:
  G4RegionStore() = default;
};

#endif
