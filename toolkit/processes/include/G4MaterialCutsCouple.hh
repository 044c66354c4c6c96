// G4MaterialCutsCouple: a material together with the production cuts that apply to it in some
// region. Processes that honour cuts keep their tables per couple; each volume's couple is
// fixed when the production-cuts table is updated at the start of a run.
#ifndef G4MaterialCutsCouple_hh
#define G4MaterialCutsCouple_hh

#include "G4ProductionCuts.hh"
#include "globals.hh"

class G4Material;

class G4MaterialCutsCouple {
 public:
  G4MaterialCutsCouple() = default;
  explicit G4MaterialCutsCouple(const G4Material* material, G4ProductionCuts* cut = nullptr)
      : fMaterial(material), fCuts(cut) {}
  virtual ~G4MaterialCutsCouple() = default;
  G4MaterialCutsCouple(const G4MaterialCutsCouple&) = delete;
  G4MaterialCutsCouple& operator=(const G4MaterialCutsCouple&) = delete;

  G4bool operator==(const G4MaterialCutsCouple& right) const { return this == &right; }
  G4bool operator!=(const G4MaterialCutsCouple& right) const { return this != &right; }

  void SetMaterial(const G4Material* material) {
    fMaterial = material;
    isMaterialModified = true;
  }
  const G4Material* GetMaterial() const { return fMaterial; }
  void SetProductionCuts(G4ProductionCuts* aCut) { fCuts = aCut; }
  G4ProductionCuts* GetProductionCuts() const { return fCuts; }

  // Whether tables that depend on the couple must be rebuilt.
  G4bool IsRecalcNeeded() const {
    return isMaterialModified || (fCuts != nullptr && fCuts->IsModified());
  }
  void PhysicsTableUpdated() {
    if (fCuts != nullptr) fCuts->PhysicsTableUpdated();
    isMaterialModified = false;
  }

  void SetIndex(G4int idx) { indexNumber = idx; }
  G4int GetIndex() const { return indexNumber; }
  void SetUseFlag(G4bool flg = true) { isUsedInGeometry = flg; }
  G4bool IsUsed() const { return isUsedInGeometry; }

 private:
  const G4Material* fMaterial = nullptr;
  G4ProductionCuts* fCuts = nullptr;
  G4int indexNumber = -1;
  G4bool isMaterialModified = true;
  G4bool isUsedInGeometry = false;
};

#endif
