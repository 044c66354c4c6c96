// Opens and closes the geometry. Closing builds the navigator's acceleration structures
// (detail/VoxelSlabs.hh) for every mother with many daughters; opening discards them, so the
// geometry may be changed. The tolerance can be scaled to the world's size before any solid
// exists.

#ifndef G4GeometryManager_hh
#define G4GeometryManager_hh

#include "globals.hh"

class G4VPhysicalVolume;
class G4LogicalVolume;

class G4GeometryManager {
 public:
  static G4GeometryManager* GetInstance();

  G4GeometryManager(const G4GeometryManager&) = delete;
  G4GeometryManager& operator=(const G4GeometryManager&) = delete;

  // Builds the acceleration structures (with pOptimise) of the tree below vol, or of every
  // logical volume when vol is null.
  G4bool CloseGeometry(G4bool pOptimise = true, G4bool verbose = false,
                       G4VPhysicalVolume* vol = nullptr);
  void OpenGeometry(G4VPhysicalVolume* vol = nullptr);
  G4bool IsGeometryClosed() const { return fIsClosed; }
  void SetWorldMaximumExtent(G4double worldExtent);

 private:
  G4GeometryManager() = default;
  void ForEachLogicalVolume(G4VPhysicalVolume* vol, void (*action)(G4LogicalVolume&, G4bool),
                            G4bool flag);

  G4bool fIsClosed = false;
};

#endif
