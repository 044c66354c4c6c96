/*
 * Maps each pair of material and production-cuts object that the geometry uses to a
 * G4MaterialCutsCouple. For each cut index it keeps parallel tables of range cuts and of the
 * energy thresholds derived from them by per-particle converters. UpdateCoupleTable drives the
 * work: it assigns couples to logical volumes region by region and grows the tables to the couple
 * count. It then reconverts only couples whose cuts changed or that ask for recalculation. The
 * code here only appends couples, so a couple's index is its position in fCouples and its column
 * in every table.
 */
#include "G4ProductionCutsTable.hh"

#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ProductionCuts.hh"
#include "G4RToEConvForElectron.hh"
#include "G4RToEConvForGamma.hh"
#include "G4RToEConvForPositron.hh"
#include "G4RToEConvForProton.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4ios.hh"

// The function-local static is built on the first call and shared by every caller afterwards.
G4ProductionCutsTable* G4ProductionCutsTable::GetProductionCutsTable() {
  static G4ProductionCutsTable table;
  return &table;
}

G4ProductionCutsTable::G4ProductionCutsTable() : defaultProductionCuts(new G4ProductionCuts) {
  ResetConverters();
}

G4ProductionCutsTable::~G4ProductionCutsTable() = default;

// Converters are stored under the same cut indices as rangeCutTable and energyCutTable, so
// ConvertCuts pairs each particle's range with its own converter.
void G4ProductionCutsTable::ResetConverters() {
  converters[idxG4GammaCut] = std::make_unique<G4RToEConvForGamma>();
  converters[idxG4ElectronCut] = std::make_unique<G4RToEConvForElectron>();
  converters[idxG4PositronCut] = std::make_unique<G4RToEConvForPositron>();
  converters[idxG4ProtonCut] = std::make_unique<G4RToEConvForProton>();
}

// The linear search compares pointers: two distinct G4ProductionCuts objects holding equal values
// still yield two couples.
G4MaterialCutsCouple* G4ProductionCutsTable::FindOrCreateCouple(const G4Material* material,
                                                                G4ProductionCuts* cuts) {
  for (const auto& couple : fCouples) {
    if (couple->GetMaterial() == material && couple->GetProductionCuts() == cuts) {
      return couple.get();
    }
  }
  fCouples.push_back(std::make_unique<G4MaterialCutsCouple>(material, cuts));
  // The index stored here equals the couple's position, which GetCoupleIndex and the table columns
  // rely on.
  fCouples.back()->SetIndex(static_cast<G4int>(fCouples.size()) - 1);
  return fCouples.back().get();
}

void G4ProductionCutsTable::ScanAndSetCouple(G4LogicalVolume* lv, G4Region* region,
                                             G4ProductionCuts* cuts) {
  // The recursion stops wherever a volume belongs to another region, so each region's cuts claim
  // only its own subtree; a root assigned to a different region is skipped entirely.
  if (lv->GetRegion() != region) return;
  G4MaterialCutsCouple* couple = FindOrCreateCouple(lv->GetMaterial(), cuts);
  couple->SetUseFlag();
  lv->SetMaterialCutsCouple(couple);
  for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
    ScanAndSetCouple(lv->GetDaughter(i)->GetLogicalVolume(), region, cuts);
  }
}

void G4ProductionCutsTable::UpdateCoupleTable(G4VPhysicalVolume*) {
  // Use flags are rebuilt from scratch, so couples no longer reached by any region end up marked
  // unused but keep their slots and indices.
  for (const auto& couple : fCouples) couple->SetUseFlag(false);
  // A volume outside every region keeps no couple from an earlier geometry.
  for (G4LogicalVolume* lv : *G4LogicalVolumeStore::GetInstance()) {
    lv->SetMaterialCutsCouple(nullptr);
  }
  for (G4Region* region : *G4RegionStore::GetInstance()) {
    G4ProductionCuts* cuts = region->GetProductionCuts();
    // Every region without its own cuts shares defaultProductionCuts, so all such regions map a
    // given material to the same couple.
    if (cuts == nullptr) cuts = defaultProductionCuts.get();
    for (G4LogicalVolume* root : region->GetRootLogicalVolumes()) {
      ScanAndSetCouple(root, region, cuts);
    }
  }
  // resize keeps existing entries and fills new couples' columns with -1, so the comparison below
  // sees them as changed. Growing the vectors may reallocate them, which invalidates pointers from
  // GetRangeCutsDoubleVector and GetEnergyCutsDoubleVector.
  for (auto& table : rangeCutTable) table.resize(fCouples.size(), -1.);
  for (auto& table : energyCutTable) table.resize(fCouples.size(), -1.);
  for (std::size_t i = 0; i < fCouples.size(); ++i) {
    const G4MaterialCutsCouple& couple = *fCouples[i];
    // A couple is reconverted if it asks for recalculation or any stored range differs from its
    // cuts. For example, a region's cut changed from 1 mm to 0.5 mm triggers ConvertCuts for every
    // couple built on those cuts.
    G4bool cutsChanged = couple.IsRecalcNeeded();
    for (G4int idx = 0; idx < NumberOfG4CutIndex; ++idx) {
      cutsChanged = cutsChanged || rangeCutTable[static_cast<std::size_t>(idx)][i] !=
                                       couple.GetProductionCuts()->GetProductionCut(idx);
    }
    if (cutsChanged) ConvertCuts(i);
  }
}

// Requires every table to be sized to fCouples first, as UpdateCoupleTable does. It writes the
// range and its converted energy for each cut index of one couple.
void G4ProductionCutsTable::ConvertCuts(std::size_t coupleIndex) {
  const G4MaterialCutsCouple& couple = *fCouples[coupleIndex];
  for (std::size_t idx = 0; idx < NumberOfG4CutIndex; ++idx) {
    const G4double range = couple.GetProductionCuts()->GetProductionCut(static_cast<G4int>(idx));
    rangeCutTable[idx][coupleIndex] = range;
    energyCutTable[idx][coupleIndex] = converters[idx]->Convert(range, couple.GetMaterial());
  }
}

void G4ProductionCutsTable::PhysicsTableUpdated() {
  // Reaches every registered couple, whether or not the last update marked it used.
  for (const auto& couple : fCouples) couple->PhysicsTableUpdated();
}

G4bool G4ProductionCutsTable::IsModified() const {
  // True as soon as any couple needs recalculation; false when there are no couples.
  for (const auto& couple : fCouples) {
    if (couple->IsRecalcNeeded()) return true;
  }
  return false;
}

void G4ProductionCutsTable::SetEnergyRange(G4double lowedge, G4double highedge) {
  // These forward to static members of G4VRangeToEnergyConverter, so the settings are shared by
  // all converters instead of being held in this table.
  G4VRangeToEnergyConverter::SetEnergyRange(lowedge, highedge);
}

G4double G4ProductionCutsTable::GetLowEdgeEnergy() const {
  return G4VRangeToEnergyConverter::GetLowEdgeEnergy();
}

G4double G4ProductionCutsTable::GetHighEdgeEnergy() const {
  return G4VRangeToEnergyConverter::GetHighEdgeEnergy();
}

G4double G4ProductionCutsTable::GetMaxEnergyCut() {
  return G4VRangeToEnergyConverter::GetMaxEnergyCut();
}

void G4ProductionCutsTable::SetMaxEnergyCut(G4double value) {
  G4VRangeToEnergyConverter::SetMaxEnergyCut(value);
}

const std::vector<G4double>* G4ProductionCutsTable::GetRangeCutsVector(std::size_t pcIdx) const {
  // Out-of-range particle indices give nullptr; the returned vector is indexed by couple index.
  return pcIdx < NumberOfG4CutIndex ? &rangeCutTable[pcIdx] : nullptr;
}

const std::vector<G4double>* G4ProductionCutsTable::GetEnergyCutsVector(std::size_t pcIdx) const {
  return pcIdx < NumberOfG4CutIndex ? &energyCutTable[pcIdx] : nullptr;
}

const G4double* G4ProductionCutsTable::GetRangeCutsDoubleVector(std::size_t pcIdx) const {
  // The raw pointer is valid only until UpdateCoupleTable next grows the table.
  return pcIdx < NumberOfG4CutIndex ? rangeCutTable[pcIdx].data() : nullptr;
}

const G4double* G4ProductionCutsTable::GetEnergyCutsDoubleVector(std::size_t pcIdx) const {
  return pcIdx < NumberOfG4CutIndex ? energyCutTable[pcIdx].data() : nullptr;
}

const G4MaterialCutsCouple* G4ProductionCutsTable::GetMaterialCutsCouple(G4int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= fCouples.size()) return nullptr;
  return fCouples[static_cast<std::size_t>(i)].get();
}

const G4MaterialCutsCouple* G4ProductionCutsTable::GetMaterialCutsCouple(
    const G4Material* aMat, const G4ProductionCuts* aCut) const {
  // An unknown pair makes GetCoupleIndex return -1, which the bounds check of the index overload
  // turns into nullptr.
  return GetMaterialCutsCouple(GetCoupleIndex(aMat, aCut));
}

G4int G4ProductionCutsTable::GetCoupleIndex(const G4MaterialCutsCouple* aCouple) const {
  for (std::size_t i = 0; i < fCouples.size(); ++i) {
    if (fCouples[i].get() == aCouple) return static_cast<G4int>(i);
  }
  return -1;
}

G4int G4ProductionCutsTable::GetCoupleIndex(const G4Material* aMat,
                                            const G4ProductionCuts* aCut) const {
  for (std::size_t i = 0; i < fCouples.size(); ++i) {
    if (fCouples[i]->GetMaterial() == aMat && fCouples[i]->GetProductionCuts() == aCut) {
      return static_cast<G4int>(i);
    }
  }
  return -1;
}

G4double G4ProductionCutsTable::ConvertRangeToEnergy(const G4ParticleDefinition* particle,
                                                     const G4Material* material, G4double range) {
  // Returns -1 for a particle without a cut index or for a null material; otherwise it uses that
  // particle's shared converter.
  const G4int index = G4ProductionCuts::GetIndex(particle);
  if (index < 0 || material == nullptr) return -1.;
  return converters[static_cast<std::size_t>(index)]->Convert(range, material);
}

void G4ProductionCutsTable::DumpCouples() const {
  // The labels are indexed by cut index, and their padding is part of the strings.
  static const char* names[NumberOfG4CutIndex] = {"gamma ", "    e- ", "    e+ ", " proton "};
  G4cout << G4endl
         << "========= Table of registered couples ============================" << G4endl;
  for (std::size_t i = 0; i < fCouples.size(); ++i) {
    const G4MaterialCutsCouple& couple = *fCouples[i];
    G4cout << G4endl << "Index : " << i
           << "     used in the geometry : " << (couple.IsUsed() ? "Yes" : "No") << G4endl
           << " Material : " << couple.GetMaterial()->GetName() << G4endl
           << " Range cuts        :  ";
    for (std::size_t idx = 0; idx < NumberOfG4CutIndex; ++idx) {
      G4cout << names[idx] << G4BestUnit(rangeCutTable[idx][i], "Length");
    }
    G4cout << G4endl << " Energy thresholds :  ";
    for (std::size_t idx = 0; idx < NumberOfG4CutIndex; ++idx) {
      G4cout << names[idx] << G4BestUnit(energyCutTable[idx][i], "Energy");
    }
    G4cout << G4endl << " Region(s) which use this couple : " << G4endl;
    // A region is listed when it would hand out this couple's cuts object, its own or the default,
    // and its material list contains the couple's material.
    for (const G4Region* region : *G4RegionStore::GetInstance()) {
      const G4ProductionCuts* cuts = region->GetProductionCuts();
      if (cuts == nullptr) cuts = defaultProductionCuts.get();
      if (cuts != couple.GetProductionCuts()) continue;
      G4bool hasMaterial = false;
      for (auto it = region->GetMaterialIterator();
           it != region->GetMaterialIterator() +
                     static_cast<std::ptrdiff_t>(region->GetNumberOfMaterials());
           ++it) {
        hasMaterial = hasMaterial || *it == couple.GetMaterial();
      }
      if (hasMaterial) G4cout << "    " << region->GetName() << G4endl;
    }
  }
  G4cout << G4endl
         << "====================================================================" << G4endl;
}
