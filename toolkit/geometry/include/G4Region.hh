// A region: a set of root logical volumes whose daughters (down to the next root of another
// region) share production cuts, user limits and a field manager. Cuts and limits are only
// stored here; the run and physics categories read them. Registered in G4RegionStore.

#ifndef G4Region_hh
#define G4Region_hh

#include <vector>

#include "globals.hh"

class G4LogicalVolume;
class G4Material;
class G4ProductionCuts;
class G4UserLimits;
class G4FieldManager;
class G4VUserRegionInformation;
class G4VPhysicalVolume;

class G4Region {
 public:
  explicit G4Region(const G4String& name);
  virtual ~G4Region();

  G4Region(const G4Region&) = delete;
  G4Region& operator=(const G4Region&) = delete;

  G4bool operator==(const G4Region& rg) const { return this == &rg; }

  // Makes lv a root of this region and gives the region to its daughters.
  void AddRootLogicalVolume(G4LogicalVolume* lv, G4bool search = true);
  void RemoveRootLogicalVolume(G4LogicalVolume* lv, G4bool scan = true);

  const G4String& GetName() const { return fName; }
  void SetName(const G4String& name) { fName = name; }

  std::size_t GetNumberOfRootVolumes() const { return fRootVolumes.size(); }
  std::vector<G4LogicalVolume*>::iterator GetRootLogicalVolumeIterator() {
    return fRootVolumes.begin();
  }
  const std::vector<G4LogicalVolume*>& GetRootLogicalVolumes() const { return fRootVolumes; }

  // Materials of all volumes of the region, collected by UpdateMaterialList().
  void UpdateMaterialList();
  void ClearMaterialList() { fMaterials.clear(); }
  std::size_t GetNumberOfMaterials() const { return fMaterials.size(); }
  std::vector<G4Material*>::const_iterator GetMaterialIterator() const {
    return fMaterials.begin();
  }

  void SetProductionCuts(G4ProductionCuts* cut) { fCut = cut; }
  G4ProductionCuts* GetProductionCuts() const { return fCut; }
  void SetUserLimits(G4UserLimits* ul) { fUserLimits = ul; }
  G4UserLimits* GetUserLimits() const { return fUserLimits; }
  void SetFieldManager(G4FieldManager* fm) { fFieldManager = fm; }
  G4FieldManager* GetFieldManager() const { return fFieldManager; }
  void SetUserInformation(G4VUserRegionInformation* ui) { fUserInfo = ui; }
  G4VUserRegionInformation* GetUserInformation() const { return fUserInfo; }

  void RegionModified(G4bool flag) { fRegionMod = flag; }
  G4bool IsModified() const { return fRegionMod; }
  // Whether the physical volume's logical volume belongs to this region.
  G4bool BelongsTo(G4VPhysicalVolume* thePhys) const;

 private:
  void ScanVolumeTree(G4LogicalVolume* lv, G4bool region);

  G4String fName;
  std::vector<G4LogicalVolume*> fRootVolumes;
  std::vector<G4Material*> fMaterials;
  G4ProductionCuts* fCut = nullptr;
  G4UserLimits* fUserLimits = nullptr;
  G4FieldManager* fFieldManager = nullptr;
  G4VUserRegionInformation* fUserInfo = nullptr;
  G4bool fRegionMod = true;
};

#endif
