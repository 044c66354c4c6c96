// A volume's shape and contents without its position: solid, material, daughters (the
// physical volumes placed inside), and what physics and drawing attach to it: sensitive
// detector, field manager, user limits, region, material-cuts couple, visualisation attributes.
// GetMass() adds the daughters' masses to the mother's own, as Geant4 does. Registered in
// G4LogicalVolumeStore. The navigator's acceleration structure, built when the geometry closes,
// hangs here too.

#ifndef G4LogicalVolume_hh
#define G4LogicalVolume_hh

#include <memory>
#include <vector>

#include "G4VisAttributes.hh"
#include "geomdefs.hh"
#include "globals.hh"

class G4VSolid;
class G4Material;
class G4MaterialCutsCouple;
class G4VPhysicalVolume;
class G4FieldManager;
class G4VSensitiveDetector;
class G4UserLimits;
class G4Region;

namespace detail {
class VoxelSlabs;
struct LogicalVolumeVoxels;
}  // namespace detail

class G4LogicalVolume {
 public:
  G4LogicalVolume(G4VSolid* pSolid, G4Material* pMaterial, const G4String& name,
                  G4FieldManager* pFieldMgr = nullptr, G4VSensitiveDetector* pSDetector = nullptr,
                  G4UserLimits* pULimits = nullptr, G4bool optimise = true);
  virtual ~G4LogicalVolume();

  G4LogicalVolume(const G4LogicalVolume&) = delete;
  G4LogicalVolume& operator=(const G4LogicalVolume&) = delete;

  const G4String& GetName() const { return fName; }
  void SetName(const G4String& pName) { fName = pName; }

  std::size_t GetNoDaughters() const { return fDaughters.size(); }
  G4VPhysicalVolume* GetDaughter(const std::size_t i) const { return fDaughters[i]; }
  void AddDaughter(G4VPhysicalVolume* p);
  G4bool IsDaughter(const G4VPhysicalVolume* p) const;
  // Whether p is placed somewhere below this volume.
  G4bool IsAncestor(const G4VPhysicalVolume* p) const;
  void RemoveDaughter(const G4VPhysicalVolume* p);
  void ClearDaughters();
  // Physical volumes in the whole tree below, counting each replica copy.
  G4int TotalVolumeEntities() const;
  // kNormal for placements, kReplica when the only daughter is a replica.
  EVolume CharacteriseDaughters() const;
  EVolume DeduceDaughtersType() const { return CharacteriseDaughters(); }

  G4VSolid* GetSolid() const { return fSolid; }
  void SetSolid(G4VSolid* pSolid);
  G4Material* GetMaterial() const { return fMaterial; }
  void SetMaterial(G4Material* pMaterial);
  void UpdateMaterial(G4Material* pMaterial) { SetMaterial(pMaterial); }

  // Mass of the volume with its daughters (each daughter's volume of this material replaced by
  // the daughter's own mass, recursively when propagate). Cached unless forced.
  G4double GetMass(G4bool forced = false, G4bool propagate = true,
                   G4Material* parMaterial = nullptr);
  void ResetMass() { fMass = 0.; }

  G4FieldManager* GetFieldManager() const { return fFieldManager; }
  void SetFieldManager(G4FieldManager* pFieldMgr, G4bool forceToAllDaughters);
  G4VSensitiveDetector* GetSensitiveDetector() const { return fSensitiveDetector; }
  void SetSensitiveDetector(G4VSensitiveDetector* pSDetector) { fSensitiveDetector = pSDetector; }
  G4UserLimits* GetUserLimits() const { return fUserLimits; }
  void SetUserLimits(G4UserLimits* pULimits) { fUserLimits = pULimits; }
  // Set by the production-cuts table from the volume's region and material; null before.
  const G4MaterialCutsCouple* GetMaterialCutsCouple() const { return fCutsCouple; }
  void SetMaterialCutsCouple(G4MaterialCutsCouple* cuts) { fCutsCouple = cuts; }

  G4double GetSmartless() const { return fSmartless; }
  void SetSmartless(G4double s) { fSmartless = s; }
  G4bool IsToOptimise() const { return fOptimise; }
  void SetOptimisation(G4bool optim) { fOptimise = optim; }

  G4bool IsRootRegion() const { return fRootRegion; }
  void SetRegionRootFlag(G4bool rreg) { fRootRegion = rreg; }
  G4Region* GetRegion() const { return fRegion; }
  void SetRegion(G4Region* reg) { fRegion = reg; }
  // Gives the daughters, down to the next root volume of another region, this volume's region.
  void PropagateRegion();

  const G4VisAttributes* GetVisAttributes() const { return fVisAttributes.get(); }
  // Keeps the pointer; the caller keeps the attributes alive.
  void SetVisAttributes(const G4VisAttributes* pVA);
  // Keeps a copy.
  void SetVisAttributes(const G4VisAttributes& VA);

  G4bool IsExtended() const { return false; }
  G4bool operator==(const G4LogicalVolume& lv) const { return this == &lv; }

 private:
  friend struct detail::LogicalVolumeVoxels;

  G4String fName;
  std::vector<G4VPhysicalVolume*> fDaughters;
  G4VSolid* fSolid;
  G4Material* fMaterial;
  G4FieldManager* fFieldManager;
  G4VSensitiveDetector* fSensitiveDetector;
  G4UserLimits* fUserLimits;
  G4MaterialCutsCouple* fCutsCouple = nullptr;
  G4bool fOptimise;
  G4double fSmartless = 2.;
  G4bool fRootRegion = false;
  G4Region* fRegion = nullptr;
  G4double fMass = 0.;
  std::shared_ptr<const G4VisAttributes> fVisAttributes;
  std::unique_ptr<detail::VoxelSlabs> fVoxels;
};

#endif
