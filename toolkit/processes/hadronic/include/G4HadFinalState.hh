// G4HadFinalState: what a hadronic model returns: the fate of the projectile (alive with a
// new kinetic energy and direction, or killed), the secondaries it emits and the energy left
// at the interaction point. The secondaries' particles pass to the process, which owns them
// once it has read them.
#ifndef G4HadFinalState_hh
#define G4HadFinalState_hh

#include <vector>

#include "G4HadSecondary.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

enum G4HadFinalStateStatus { isAlive, stopAndKill, suspend };

class G4HadFinalState {
 public:
  G4HadFinalState() = default;

  std::size_t GetNumberOfSecondaries() const { return theSecs.size(); }
  G4HadSecondary* GetSecondary(std::size_t i) { return &theSecs[i]; }
  const G4HadSecondary* GetSecondary(std::size_t i) const { return &theSecs[i]; }
  void AddSecondary(G4DynamicParticle* aP, G4int mod = -1) { theSecs.emplace_back(aP, 1.0, mod); }
  void AddSecondary(const G4HadSecondary& aHS) { theSecs.push_back(aHS); }
  void AddSecondaries(const std::vector<G4HadSecondary>& addSecs) {
    theSecs.insert(theSecs.end(), addSecs.begin(), addSecs.end());
  }
  void ClearSecondaries() { theSecs.clear(); }
  // Forgets the secondaries (without deleting their particles) and resets the projectile.
  void Clear();

  void SetEnergyChange(G4double anEnergy) { theEnergy = anEnergy; }
  G4double GetEnergyChange() const { return theEnergy; }
  void SetMomentumChange(const G4ThreeVector& aV) { theDirection = aV; }
  void SetMomentumChange(G4double x, G4double y, G4double z) { theDirection.set(x, y, z); }
  const G4ThreeVector& GetMomentumChange() const { return theDirection; }
  void SetStatusChange(G4HadFinalStateStatus aS) { theStat = aS; }
  G4HadFinalStateStatus GetStatusChange() const { return theStat; }
  void SetLocalEnergyDeposit(G4double aE) { theEDep = aE; }
  G4double GetLocalEnergyDeposit() const { return theEDep; }

 private:
  G4ThreeVector theDirection;
  G4double theEnergy = 0.0;
  G4double theEDep = 0.0;
  G4HadFinalStateStatus theStat = isAlive;
  std::vector<G4HadSecondary> theSecs;
};

#endif
