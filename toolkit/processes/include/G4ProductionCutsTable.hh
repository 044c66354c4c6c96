// G4ProductionCutsTable: the material-cuts couples in use and their cuts as ranges and as
// energies. At the start of each run UpdateCoupleTable walks the regions of the geometry,
// makes one couple per (material, production cuts) pair met, tells each logical volume its
// couple and converts every range cut to an energy per material (converters for gamma, e-, e+
// and proton; see G4VRangeToEnergyConverter for the method).
#ifndef G4ProductionCutsTable_hh
#define G4ProductionCutsTable_hh

#include <array>
#include <memory>
#include <vector>

#include "G4ProductionCutsIndex.hh"
#include "globals.hh"

class G4LogicalVolume;
class G4Material;
class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4ProductionCuts;
class G4Region;
class G4VPhysicalVolume;
class G4VRangeToEnergyConverter;

class G4ProductionCutsTable {
 public:
  static G4ProductionCutsTable* GetProductionCutsTable();
  virtual ~G4ProductionCutsTable();
  G4ProductionCutsTable(const G4ProductionCutsTable&) = delete;
  G4ProductionCutsTable& operator=(const G4ProductionCutsTable&) = delete;

  void UpdateCoupleTable(G4VPhysicalVolume* currentWorld);
  void UpdateTable(G4VPhysicalVolume* currentWorld) { UpdateCoupleTable(currentWorld); }
  void PhysicsTableUpdated();
  void DumpCouples() const;

  void SetEnergyRange(G4double lowedge, G4double highedge);
  G4double GetLowEdgeEnergy() const;
  G4double GetHighEdgeEnergy() const;
  G4double GetMaxEnergyCut();
  void SetMaxEnergyCut(G4double value);

  // Per couple index, for the cut index pcIdx (G4ProductionCutsIndex).
  const std::vector<G4double>* GetRangeCutsVector(std::size_t pcIdx) const;
  const std::vector<G4double>* GetEnergyCutsVector(std::size_t pcIdx) const;
  const G4double* GetRangeCutsDoubleVector(std::size_t pcIdx) const;
  const G4double* GetEnergyCutsDoubleVector(std::size_t pcIdx) const;

  std::size_t GetTableSize() const { return fCouples.size(); }
  const G4MaterialCutsCouple* GetMaterialCutsCouple(G4int i) const;
  const G4MaterialCutsCouple* GetMaterialCutsCouple(const G4Material* aMat,
                                                    const G4ProductionCuts* aCut) const;
  G4int GetCoupleIndex(const G4MaterialCutsCouple* aCouple) const;
  G4int GetCoupleIndex(const G4Material* aMat, const G4ProductionCuts* aCut) const;

  G4bool IsModified() const;
  G4ProductionCuts* GetDefaultProductionCuts() const { return defaultProductionCuts.get(); }
  // The cut energy of the particle for the range in the material; -1 for a particle without
  // cuts.
  G4double ConvertRangeToEnergy(const G4ParticleDefinition* particle, const G4Material* material,
                                G4double range);
  void ResetConverters();

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 protected:
  G4ProductionCutsTable();

 private:
  G4MaterialCutsCouple* FindOrCreateCouple(const G4Material* material, G4ProductionCuts* cuts);
  // Gives every logical volume of the region below lv its couple.
  void ScanAndSetCouple(G4LogicalVolume* lv, G4Region* region, G4ProductionCuts* cuts);
  void ConvertCuts(std::size_t coupleIndex);

  std::vector<std::unique_ptr<G4MaterialCutsCouple>> fCouples;
  std::array<std::vector<G4double>, NumberOfG4CutIndex> rangeCutTable;
  std::array<std::vector<G4double>, NumberOfG4CutIndex> energyCutTable;
  std::array<std::unique_ptr<G4VRangeToEnergyConverter>, NumberOfG4CutIndex> converters;
  std::unique_ptr<G4ProductionCuts> defaultProductionCuts;
  G4int verboseLevel = 1;
};

#endif
