/*
 * Describes a volume type: a solid, a material, an optional field manager, sensitive detector and
 * user limits, and the physical volumes placed inside it. Construction registers the volume in
 * G4LogicalVolumeStore and destruction removes it. Daughter edits and changes of solid or material
 * reset the cached mass, which GetMass rebuilds from the solid's volume, the density and the
 * daughters. Region and field-manager settings are pushed down the daughter tree recursively.
 */
#include "G4LogicalVolume.hh"

#include "G4LogicalVolumeStore.hh"
#include "G4Material.hh"
#include "G4Region.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "detail/VoxelSlabs.hh"

G4LogicalVolume::G4LogicalVolume(G4VSolid* pSolid, G4Material* pMaterial, const G4String& name,
                                 G4FieldManager* pFieldMgr, G4VSensitiveDetector* pSDetector,
                                 G4UserLimits* pULimits, G4bool optimise)
    : fName(name),
      fSolid(pSolid),
      fMaterial(pMaterial),
      fFieldManager(pFieldMgr),
      fSensitiveDetector(pSDetector),
      fUserLimits(pULimits),
      fOptimise(optimise) {
  G4LogicalVolumeStore::Register(this);
}

G4LogicalVolume::~G4LogicalVolume() {
  // Unhooks the volume from a region it roots and clears the mother link of daughters that still
  // name it, so none of them is left pointing at this destroyed volume.
  if (fRootRegion && fRegion != nullptr) fRegion->RemoveRootLogicalVolume(this, false);
  for (G4VPhysicalVolume* daughter : fDaughters) {
    if (daughter->GetMotherLogical() == this) daughter->SetMotherLogical(nullptr);
  }
  G4LogicalVolumeStore::DeRegister(this);
}

void G4LogicalVolume::AddDaughter(G4VPhysicalVolume* p) {
  const bool replicated = p->IsReplicated();
  // A replica must be the only daughter. Adding fails if the new volume is a replica and daughters
  // already exist, or if the first daughter already is a replica. CharacteriseDaughters relies on
  // this by looking only at the first daughter.
  if ((replicated && !fDaughters.empty()) ||
      (!fDaughters.empty() && fDaughters.front()->IsReplicated())) {
    G4ExceptionDescription ed;
    ed << "Volume " << fName << ": a replica must be the only daughter of its mother; cannot add "
       << p->GetName() << ".";
    G4Exception("G4LogicalVolume::AddDaughter()", "GeomMgt0002", FatalException, ed);
    return;
  }
  fDaughters.push_back(p);
  // A zero fMass marks the cached mass as stale. GetMass recomputes it whenever it is not
  // positive.
  fMass = 0.;
  if (fRegion != nullptr) PropagateRegion();
}

G4bool G4LogicalVolume::IsDaughter(const G4VPhysicalVolume* p) const {
  return std::find(fDaughters.begin(), fDaughters.end(), p) != fDaughters.end();
}

G4bool G4LogicalVolume::IsAncestor(const G4VPhysicalVolume* p) const {
  for (const G4VPhysicalVolume* daughter : fDaughters) {
    // Depth-first search through the daughters' logical volumes. It is true when p is placed
    // anywhere below this volume.
    if (daughter == p || daughter->GetLogicalVolume()->IsAncestor(p)) return true;
  }
  return false;
}

void G4LogicalVolume::RemoveDaughter(const G4VPhysicalVolume* p) {
  auto found = std::find(fDaughters.begin(), fDaughters.end(), p);
  // Only the first matching entry is erased. An absent p changes nothing except the mass cache.
  if (found != fDaughters.end()) fDaughters.erase(found);
  fMass = 0.;
}

void G4LogicalVolume::ClearDaughters() {
  fDaughters.clear();
  fMass = 0.;
}

G4int G4LogicalVolume::TotalVolumeEntities() const {
  G4int count = 0;
  for (const G4VPhysicalVolume* daughter : fDaughters) {
    // Each copy counts itself plus everything below it. Example: one daughter of multiplicity 2
    // whose volume holds a single plain daughter gives 1*(1+0)=1 inside it, and 2*(1+1)=4 here.
    count +=
        daughter->GetMultiplicity() * (1 + daughter->GetLogicalVolume()->TotalVolumeEntities());
  }
  return count;
}

EVolume G4LogicalVolume::CharacteriseDaughters() const {
  if (!fDaughters.empty() && fDaughters.front()->IsReplicated()) return kReplica;
  return kNormal;
}

void G4LogicalVolume::SetSolid(G4VSolid* pSolid) {
  fSolid = pSolid;
  fMass = 0.;
}

void G4LogicalVolume::SetMaterial(G4Material* pMaterial) {
  fMaterial = pMaterial;
  fMass = 0.;
}

void G4LogicalVolume::SetFieldManager(G4FieldManager* pFieldMgr, G4bool forceToAllDaughters) {
  fFieldManager = pFieldMgr;
  for (G4VPhysicalVolume* daughter : fDaughters) {
    G4LogicalVolume* lv = daughter->GetLogicalVolume();
    // A daughter that already has its own manager keeps it unless forced. In that case its subtree
    // is not visited either.
    if (forceToAllDaughters || lv->GetFieldManager() == nullptr) {
      lv->SetFieldManager(pFieldMgr, forceToAllDaughters);
    }
  }
}

void G4LogicalVolume::PropagateRegion() {
  for (G4VPhysicalVolume* daughter : fDaughters) {
    G4LogicalVolume* lv = daughter->GetLogicalVolume();
    // Recursion stops at volumes that root their own region and at volumes already in this region.
    // This also avoids repeating work for a logical volume placed more than once.
    if (lv->IsRootRegion() || lv->GetRegion() == fRegion) continue;
    lv->SetRegion(fRegion);
    lv->PropagateRegion();
  }
}

void G4LogicalVolume::SetVisAttributes(const G4VisAttributes* pVA) {
  // The no-op deleter means the shared pointer never deletes pVA, so the caller keeps ownership.
  // The reference overload stores its own copy instead.
  fVisAttributes = std::shared_ptr<const G4VisAttributes>(pVA, [](const G4VisAttributes*) {});
}

void G4LogicalVolume::SetVisAttributes(const G4VisAttributes& VA) {
  fVisAttributes = std::make_shared<const G4VisAttributes>(VA);
}

G4double G4LogicalVolume::GetMass(G4bool forced, G4bool propagate, G4Material* parMaterial) {
  // The cache is used only for a request with the volume's own material. A result for parMaterial
  // is computed fresh and is not stored.
  if (fMass > 0. && !forced && parMaterial == nullptr) return fMass;
  G4Material* material = (parMaterial != nullptr) ? parMaterial : fMaterial;
  if (fSolid == nullptr || material == nullptr) {
    G4ExceptionDescription ed;
    ed << "Logical volume " << fName << " has no " << (fSolid == nullptr ? "solid" : "material")
       << "; its mass is undefined.";
    G4Exception("G4LogicalVolume::GetMass()", "GeomMgt0003", FatalException, ed);
    return 0.;
  }
  const G4double density = material->GetDensity();
  G4double mass = fSolid->GetCubicVolume() * density;
  for (G4VPhysicalVolume* daughter : fDaughters) {
    G4LogicalVolume* lv = daughter->GetLogicalVolume();
    const G4int copies = daughter->GetMultiplicity();
    // Each daughter's volume is carved out at this volume's density. With propagate, each copy's
    // own mass is then added through the daughter's GetMass, called without a material. Example:
    // 10 cm3 at 2 g/cm3 with three daughter copies of 1 cm3 gives 20-3*2=14 g before the
    // daughters' own masses are added.
    mass -= copies * lv->GetSolid()->GetCubicVolume() * density;
    if (propagate) mass += copies * lv->GetMass(forced, true);
  }
  if (parMaterial == nullptr) fMass = mass;
  return mass;
}
