// G4ProductionCuts: the range cuts of one region for gamma, e-, e+ and proton: secondaries
// whose range would be shorter are not produced by the processes that honour cuts. A change
// marks the cuts modified until the physics tables are rebuilt.
#ifndef G4ProductionCuts_hh
#define G4ProductionCuts_hh

#include <vector>

#include "G4ProductionCutsIndex.hh"
#include "globals.hh"

class G4ParticleDefinition;

class G4ProductionCuts {
 public:
  G4ProductionCuts();
  G4ProductionCuts(const G4ProductionCuts& right) = default;
  G4ProductionCuts& operator=(const G4ProductionCuts& right);
  virtual ~G4ProductionCuts() = default;

  G4bool operator==(const G4ProductionCuts& right) const { return this == &right; }
  G4bool operator!=(const G4ProductionCuts& right) const { return this != &right; }

  // The same cut for all four particles.
  void SetProductionCut(G4double cut);
  void SetProductionCut(G4double cut, G4int index);
  void SetProductionCut(G4double cut, G4ParticleDefinition* particle);
  void SetProductionCut(G4double cut, const G4String& pName);

  // -1 for an index or particle without cuts.
  G4double GetProductionCut(G4int index) const;
  G4double GetProductionCut(const G4String& name) const;
  const std::vector<G4double>& GetProductionCuts() const { return fRangeCuts; }
  void SetProductionCuts(std::vector<G4double>& cut);

  G4bool IsModified() const { return isModified; }
  void PhysicsTableUpdated() { isModified = false; }

  // The cut index of "gamma", "e-", "e+" and "proton"; -1 for any other particle.
  static G4int GetIndex(const G4String& name);
  static G4int GetIndex(const G4ParticleDefinition* ptcl);

 private:
  std::vector<G4double> fRangeCuts;
  G4bool isModified = true;
};

#endif
