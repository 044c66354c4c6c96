/*
 * Groups subtrees of logical volumes into a named region that registers itself in the region
 * store. Root volumes are kept in fRootVolumes. ScanVolumeTree stamps the region onto a root and
 * its descendants, stopping at any daughter that is itself a region root. Adding or removing a
 * root sets fRegionMod, and UpdateMaterialList collects the distinct materials of the volumes
 * marked with this region.
 */
#include "G4Region.hh"

#include "G4LogicalVolume.hh"
#include "G4RegionStore.hh"
#include "G4VPhysicalVolume.hh"

// A duplicate name only triggers a warning; the new region is still registered.
G4Region::G4Region(const G4String& name) : fName(name) {
  if (G4RegionStore::GetInstance()->GetRegion(name, false) != nullptr) {
    G4ExceptionDescription ed;
    ed << "A region named " << name << " already exists; lookups will find the first one.";
    G4Exception("G4Region::G4Region()", "GeomMgt1001", JustWarning, ed);
  }
  G4RegionStore::Register(this);
}

// Only roots that still point to this region have their subtree cleared. A root taken over by
// another region keeps that region but still loses its root flag.
G4Region::~G4Region() {
  for (G4LogicalVolume* lv : fRootVolumes) {
    if (lv->GetRegion() == this) ScanVolumeTree(lv, false);
    lv->SetRegionRootFlag(false);
  }
  G4RegionStore::DeRegister(this);
}

// Recursion stops at nested region roots, so an inner region keeps its volumes. A logical volume
// that is placed several times is visited once per placement.
void G4Region::ScanVolumeTree(G4LogicalVolume* lv, G4bool region) {
  lv->SetRegion(region ? this : nullptr);
  for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
    G4LogicalVolume* daughter = lv->GetDaughter(i)->GetLogicalVolume();
    if (!daughter->IsRootRegion()) ScanVolumeTree(daughter, region);
  }
}

// With search false the volume is appended even if it is already listed. The root flag and the
// scan are applied in either case.
void G4Region::AddRootLogicalVolume(G4LogicalVolume* lv, G4bool search) {
  if (lv == nullptr) return;
  if (!search || std::find(fRootVolumes.begin(), fRootVolumes.end(), lv) == fRootVolumes.end()) {
    fRootVolumes.push_back(lv);
  }
  lv->SetRegionRootFlag(true);
  ScanVolumeTree(lv, true);
  fRegionMod = true;
}

void G4Region::RemoveRootLogicalVolume(G4LogicalVolume* lv, G4bool scan) {
  auto found = std::find(fRootVolumes.begin(), fRootVolumes.end(), lv);
  if (found == fRootVolumes.end()) return;
  fRootVolumes.erase(found);
  lv->SetRegionRootFlag(false);
  if (scan) ScanVolumeTree(lv, false);
  fRegionMod = true;
}

// Uses an explicit stack instead of recursion. Daughters that belong to another region are not
// followed, so their materials stay with that region. Duplicates are filtered by a linear search
// over fMaterials.
void G4Region::UpdateMaterialList() {
  fMaterials.clear();
  std::vector<G4LogicalVolume*> pending(fRootVolumes.begin(), fRootVolumes.end());
  while (!pending.empty()) {
    G4LogicalVolume* lv = pending.back();
    pending.pop_back();
    G4Material* material = lv->GetMaterial();
    if (material != nullptr &&
        std::find(fMaterials.begin(), fMaterials.end(), material) == fMaterials.end()) {
      fMaterials.push_back(material);
    }
    for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
      G4LogicalVolume* daughter = lv->GetDaughter(i)->GetLogicalVolume();
      if (daughter->GetRegion() == this) pending.push_back(daughter);
    }
  }
}

G4bool G4Region::BelongsTo(G4VPhysicalVolume* thePhys) const {
  return thePhys != nullptr && thePhys->GetLogicalVolume()->GetRegion() == this;
}
