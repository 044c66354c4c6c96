/*
 * Keeps a process-wide registry of energy-loss, discrete, multiple-scattering and model objects.
 * For each particle it builds summed stopping-power, range and inverse-range tables once all of
 * that particle's active energy-loss processes have built their own. Each energy-loss process goes
 * through PreparePhysicsTable, then BuildPhysicsTable; the parallel flag vector built records
 * which ones have finished, and the last to finish triggers BuildTables, which hands the sums to
 * the particle's ionisation process. Queries for dE/dx, range and energy go through a one-entry
 * particle-to-process cache that is cleared when tables are rebuilt or the cached process
 * deregisters.
 */
#include "G4LossTableManager.hh"

#include <algorithm>
#include <cfloat>

#include "G4EmSaturation.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicsLogVector.hh"
#include "G4PhysicsTable.hh"
#include "G4ProcessManager.hh"
#include "G4VEnergyLossProcess.hh"
#include "detail/EmTables.hh"

namespace {

template <typename T>
void Add(std::vector<T*>& list, T* p) {
  // Null and duplicate pointers are ignored, so a pointer registered twice is stored once.
  if (p != nullptr && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

template <typename T>
void Remove(std::vector<T*>& list, T* p) {
  // Removes every copy; a pointer that is absent leaves the list unchanged.
  list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

// Whether the process acts for the particle (present and active in its process manager).
G4bool IsActiveFor(const G4ParticleDefinition* particle, G4VEnergyLossProcess* p) {
  G4ProcessManager* manager = particle->GetProcessManager();
  // A process index of -1 means the process is not attached to this particle's manager.
  return manager != nullptr && manager->GetProcessIndex(p) >= 0 && manager->GetProcessActivation(p);
}

// A table of the sums, node by node on the grid of the first table, over the given tables.
G4PhysicsTable* SumTables(const std::vector<const G4PhysicsTable*>& tables) {
  // Needs at least one table, and tables of equal size. Each node is the sum of every table's
  // interpolated value at the first table's energy: an ionisation of 2 MeV/mm and a bremsstrahlung
  // of 0.5 MeV/mm at a node sum to 2.5.
  const G4PhysicsTable& first = *tables.front();
  auto* sum = new G4PhysicsTable(first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // The copy supplies the energy grid; its values are overwritten below. The tables are taken to
    // hold log vectors.
    auto* vector = new G4PhysicsLogVector(*static_cast<const G4PhysicsLogVector*>(first[i]));
    for (std::size_t j = 0; j < vector->GetVectorLength(); ++j) {
      G4double value = 0.;
      for (const G4PhysicsTable* table : tables) value += (*table)[i]->Value(vector->Energy(j));
      vector->PutValue(j, value);
    }
    // The second derivatives must be refilled after the values change, or interpolation would use
    // the copied table's curve.
    vector->FillSecondDerivatives();
    sum->push_back(vector);
  }
  return sum;
}

// One range vector per entry of the dE/dx table, on the same grid, filled by
// detail::FillRangeVector.
G4PhysicsTable* RangeTable(const G4PhysicsTable& dedx) {
  auto* ranges = new G4PhysicsTable(dedx.size());
  for (const G4PhysicsVector* loss : dedx) {
    auto* range = new G4PhysicsLogVector(*static_cast<const G4PhysicsLogVector*>(loss));
    detail::FillRangeVector(*loss, *range);
    range->FillSecondDerivatives();
    ranges->push_back(range);
  }
  return ranges;
}

G4PhysicsTable* InverseRangeTable(const G4PhysicsTable& ranges) {
  auto* inverse = new G4PhysicsTable(ranges.size());
  for (const G4PhysicsVector* range : ranges) {
    // Ownership of each inverse vector passes from the unique_ptr to the table.
    inverse->push_back(detail::MakeInverseRangeVector(*range).release());
  }
  return inverse;
}

}  // namespace

G4LossTableManager* G4LossTableManager::Instance() {
  // Never destroyed: processes and models deregister from their destructors, however late.
  static G4LossTableManager* manager = new G4LossTableManager;
  return manager;
}

G4LossTableManager::G4LossTableManager() = default;

G4LossTableManager::~G4LossTableManager() = default;

void G4LossTableManager::Register(G4VEnergyLossProcess* p) {
  if (p == nullptr || std::find(loss_vector.begin(), loss_vector.end(), p) != loss_vector.end()) {
    return;
  }
  // built stays index-aligned with loss_vector; a new process starts as not built.
  loss_vector.push_back(p);
  built.push_back(false);
}

void G4LossTableManager::DeRegister(G4VEnergyLossProcess* p) {
  const auto it = std::find(loss_vector.begin(), loss_vector.end(), p);
  if (it == loss_vector.end()) return;
  // The flag is erased at the same position before erasing the process invalidates the iterator.
  built.erase(built.begin() + (it - loss_vector.begin()));
  loss_vector.erase(it);
  // Otherwise the cache would keep handing out the deregistered process.
  if (lastProcess == p) {
    lastProcess = nullptr;
    lastParticle = nullptr;
  }
}

void G4LossTableManager::Register(G4VEmProcess* p) {
  Add(emp_vector, p);
}
void G4LossTableManager::DeRegister(G4VEmProcess* p) {
  Remove(emp_vector, p);
}
void G4LossTableManager::Register(G4VMultipleScattering* p) {
  Add(msc_vector, p);
}
void G4LossTableManager::DeRegister(G4VMultipleScattering* p) {
  Remove(msc_vector, p);
}
void G4LossTableManager::Register(G4VEmModel* p) {
  Add(mod_vector, p);
}
void G4LossTableManager::DeRegister(G4VEmModel* p) {
  Remove(mod_vector, p);
}
void G4LossTableManager::Register(G4VEmFluctuationModel* p) {
  Add(fmod_vector, p);
}
void G4LossTableManager::DeRegister(G4VEmFluctuationModel* p) {
  Remove(fmod_vector, p);
}

void G4LossTableManager::PreparePhysicsTable(const G4ParticleDefinition*, G4VEnergyLossProcess* p) {
  for (std::size_t i = 0; i < loss_vector.size(); ++i) {
    // Marks the process as needing tables again, and drops the cache because its tables are about
    // to change.
    if (loss_vector[i] == p) built[i] = false;
  }
  lastParticle = nullptr;
  lastProcess = nullptr;
}

void G4LossTableManager::BuildPhysicsTable(const G4ParticleDefinition* particle,
                                           G4VEnergyLossProcess* p) {
  // allBuilt stays true only if every active process of this particle, p included, has reported;
  // inactive ones are not waited for. With ionisation and bremsstrahlung for e-, the first call
  // leaves allBuilt false and the second triggers BuildTables.
  G4bool allBuilt = true;
  for (std::size_t i = 0; i < loss_vector.size(); ++i) {
    if (loss_vector[i] == p) built[i] = true;
    if (loss_vector[i]->Particle() == particle && IsActiveFor(particle, loss_vector[i])) {
      allBuilt = allBuilt && built[i];
    }
  }
  if (allBuilt) BuildTables(particle);
}

void G4LossTableManager::BuildTables(const G4ParticleDefinition* particle) {
  G4VEnergyLossProcess* ionisation = nullptr;
  std::vector<const G4PhysicsTable*> restricted, total;
  for (G4VEnergyLossProcess* p : loss_vector) {
    // Processes without their own dE/dx table add nothing to the sums.
    if (p->Particle() != particle || !IsActiveFor(particle, p) || p->OwnDEDXTable() == nullptr) {
      continue;
    }
    // The first ionisation process found receives the summed tables.
    if (p->IsIonisationProcess() && ionisation == nullptr) ionisation = p;
    restricted.push_back(p->OwnDEDXTable());
    total.push_back(p->OwnDEDXunRestrictedTable());
  }
  if (restricted.empty()) return;
  // With the ionisation inactivated another loss process (bremsstrahlung) carries the sums, so
  // that the particle still slows down and stops.
  if (ionisation == nullptr) {
    for (G4VEnergyLossProcess* p : loss_vector) {
      if (p->Particle() == particle && p->OwnDEDXTable() == restricted.front()) ionisation = p;
    }
  }
  // The ionisation process's own table first: the sums take its energy grid.
  const auto order = [ionisation](std::vector<const G4PhysicsTable*>& tables,
                                  const G4PhysicsTable* own) {
    // own is always in tables because the ionisation process contributed it in the loop above, so
    // find never returns end.
    std::iter_swap(tables.begin(), std::find(tables.begin(), tables.end(), own));
  };
  order(restricted, ionisation->OwnDEDXTable());
  order(total, ionisation->OwnDEDXunRestrictedTable());

  // Restricted dE/dx gives the range table and its inverse; unrestricted dE/dx gives the CSDA
  // range.
  G4PhysicsTable* dedx = SumTables(restricted);
  G4PhysicsTable* range = RangeTable(*dedx);
  ionisation->SetInverseRangeTable(InverseRangeTable(*range));
  ionisation->SetRangeTableForLoss(range);
  ionisation->SetDEDXTable(dedx, fRestricted);
  G4PhysicsTable* dedxTotal = SumTables(total);
  ionisation->SetCSDARangeTable(RangeTable(*dedxTotal));
  ionisation->SetDEDXTable(dedxTotal, fTotal);
  // Cached lookups may point at the state before the rebuild, so the cache is dropped.
  lastParticle = nullptr;
  lastProcess = nullptr;
}

G4VEnergyLossProcess* G4LossTableManager::GetEnergyLossProcess(
    const G4ParticleDefinition* aParticle) {
  // The cache also holds a null result. A particle queried before its tables are built keeps
  // getting null until PreparePhysicsTable, BuildTables or a deregistration clears the cache.
  if (aParticle == lastParticle) return lastProcess;
  G4VEnergyLossProcess* found = nullptr;
  for (G4VEnergyLossProcess* p : loss_vector) {
    // Only a process with built tables that is active for the particle can answer; the first in
    // registration order wins.
    if (p->Particle() == aParticle && p->TablesAreBuilt() && IsActiveFor(aParticle, p)) {
      found = p;
      break;
    }
  }
  lastParticle = aParticle;
  lastProcess = found;
  return found;
}

G4double G4LossTableManager::GetDEDX(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                                     const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = GetEnergyLossProcess(aParticle);
  return p != nullptr ? p->GetDEDX(kineticEnergy, couple) : 0.0;
}

G4double G4LossTableManager::GetRange(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                                      const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = GetEnergyLossProcess(aParticle);
  // DBL_MAX tells the caller that no range is known; QuenchedStopping then applies no quenching.
  return p != nullptr ? p->GetRange(kineticEnergy, couple) : DBL_MAX;
}

G4double G4LossTableManager::GetCSDARange(const G4ParticleDefinition* aParticle,
                                          G4double kineticEnergy,
                                          const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = GetEnergyLossProcess(aParticle);
  return p != nullptr ? p->GetCSDARange(kineticEnergy, couple) : DBL_MAX;
}

G4double G4LossTableManager::GetRangeFromRestricteDEDX(const G4ParticleDefinition* aParticle,
                                                       G4double kineticEnergy,
                                                       const G4MaterialCutsCouple* couple) {
  // Same as GetRange, whose range tables are built from the summed restricted dE/dx.
  return GetRange(aParticle, kineticEnergy, couple);
}

G4double G4LossTableManager::GetEnergy(const G4ParticleDefinition* aParticle, G4double range,
                                       const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = GetEnergyLossProcess(aParticle);
  // The reverse of GetRange, from a range back to kinetic energy; 0 when no process is found.
  return p != nullptr ? p->GetKineticEnergy(range, couple) : 0.0;
}

G4EmSaturation* G4LossTableManager::EmSaturation() {
  // Created on first use with the manager's verbosity and owned by the manager through the
  // unique_ptr.
  if (!emSaturation) emSaturation = std::make_unique<G4EmSaturation>(verbose);
  return emSaturation.get();
}
