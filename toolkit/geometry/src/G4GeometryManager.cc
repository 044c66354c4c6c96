/*
 * Opens and closes the geometry for navigation: closing builds slab voxels for each logical volume
 * reached, and opening drops them. A null volume means every logical volume in the store;
 * otherwise the tree below vol is walked with an explicit stack. Closing while closed, or opening
 * while open, does nothing, so the two must alternate for a rebuild.
 */
#include "G4GeometryManager.hh"

#include <set>

#include "G4GeometryTolerance.hh"
#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4SolidStore.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/VoxelSlabs.hh"

namespace {
void BuildVoxels(G4LogicalVolume& lv, G4bool optimise) {
  const G4double tolerance = G4GeometryTolerance::GetInstance()->GetSurfaceTolerance();
  detail::LogicalVolumeVoxels::Set(
      lv, (optimise && lv.IsToOptimise()) ? detail::VoxelSlabs::Build(lv, tolerance) : nullptr);
}

void DropVoxels(G4LogicalVolume& lv, G4bool) {
  detail::LogicalVolumeVoxels::Set(lv, nullptr);
}
}  // namespace

G4GeometryManager* G4GeometryManager::GetInstance() {
  static G4GeometryManager instance;
  return &instance;
}

void G4GeometryManager::ForEachLogicalVolume(G4VPhysicalVolume* vol,
                                             void (*action)(G4LogicalVolume&, G4bool),
                                             G4bool flag) {
  if (vol == nullptr) {
    for (G4LogicalVolume* lv : *G4LogicalVolumeStore::GetInstance()) action(*lv, flag);
    return;
  }
  // A logical volume placed many times is pushed once per placement; seen limits it to one action.
  std::set<G4LogicalVolume*> seen;
  std::vector<G4LogicalVolume*> pending{vol->GetLogicalVolume()};
  while (!pending.empty()) {
    G4LogicalVolume* lv = pending.back();
    pending.pop_back();
    if (!seen.insert(lv).second) continue;
    action(*lv, flag);
    for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
      pending.push_back(lv->GetDaughter(i)->GetLogicalVolume());
    }
  }
}

G4bool G4GeometryManager::CloseGeometry(G4bool pOptimise, G4bool verbose, G4VPhysicalVolume* vol) {
  if (fIsClosed) return true;  // closing twice (each run start) keeps the structures built
  ForEachLogicalVolume(vol, BuildVoxels, pOptimise);
  fIsClosed = true;
  if (verbose) {
    G4int voxelised = 0;
    // The count covers the whole store, not only the tree below vol.
    for (const G4LogicalVolume* lv : *G4LogicalVolumeStore::GetInstance()) {
      if (detail::LogicalVolumeVoxels::Get(*lv) != nullptr) ++voxelised;
    }
    G4cout << "G4GeometryManager::CloseGeometry(): " << voxelised
           << " mother volumes optimised with slab voxels." << G4endl;
  }
  return true;
}

void G4GeometryManager::OpenGeometry(G4VPhysicalVolume* vol) {
  if (!fIsClosed) return;
  ForEachLogicalVolume(vol, DropVoxels, false);
  fIsClosed = false;
}

void G4GeometryManager::SetWorldMaximumExtent(G4double worldExtent) {
  // Solids such as G4Box fix their half tolerance when constructed, so the extent that sets the
  // tolerance may change only before the first solid exists.
  if (!G4SolidStore::GetInstance()->empty()) {
    G4Exception("G4GeometryManager::SetWorldMaximumExtent()", "GeomMgt0003", JustWarning,
                "The extent can be set only before any solid exists; the tolerance is "
                "unchanged.");
    return;
  }
  G4GeometryTolerance::GetInstance()->SetSurfaceTolerance(worldExtent);
}
