/*
 * Caches the physical volumes that truth recording checks against, looked up by name after the
 * geometry is built, so later tests compare pointers. A name with no volume leaves a null entry,
 * and the query that depends on it returns false.
 */
#include "TruthVolumes.hh"

#include "G4LogicalVolume.hh"
#include "G4PhysicalVolumeStore.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "G4VTouchable.hh"

void TruthVolumes::Resolve() {
  const char* const names[kCount] = {"/tarvo/B1", "/tarvo/B2", "/tarvo/Target", "/tarvo/T1",
                                     "/tarvo/T2", "Zr",        "NaI",           "SS3"};
  G4PhysicalVolumeStore* store = G4PhysicalVolumeStore::GetInstance();
  for (std::size_t i = 0; i < kCount; ++i) {
    // The lookup runs without a warning and searches from the most recently registered volume, so
    // after a rebuild the newest volume of that name is found.
    fVolumes[i] = store->GetVolume(names[i], false, true);
  }
}

G4bool TruthVolumes::InS3(const G4VTouchable* touchable) const {
  if (fVolumes[kSS3] == nullptr) {
    return false;
  }
  // Walks from the touched volume (depth 0) up to the world, so a point inside SS3 or any of its
  // daughters counts.
  for (G4int depth = 0; depth <= touchable->GetHistoryDepth(); ++depth) {
    if (touchable->GetVolume(depth) == fVolumes[kSS3]) {
      return true;
    }
  }
  return false;
}

G4bool TruthVolumes::FoilExtent(G4double& front, G4double& back) const {
  const G4VPhysicalVolume* foil = fVolumes[kZr];
  if (foil == nullptr) {
    return false;
  }
  G4ThreeVector low;
  G4ThreeVector high;
  foil->GetLogicalVolume()->GetSolid()->BoundingLimits(low, high);
  // The foil's solid limits are shifted by its translation along z. With the world's Zr foil at
  // 23.44 mm and half-length 0.125 mm, front is 23.315 and back is 23.565.
  front = foil->GetTranslation().z() + low.z();
  back = foil->GetTranslation().z() + high.z();
  return true;
}
