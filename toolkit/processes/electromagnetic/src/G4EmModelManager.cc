/*
 * Collects electromagnetic models, each with an order and an optional region, and on Initialise
 * groups them into sets. Set 0 serves the world region, followed by one set per other region that
 * a model names. Each set orders its models along energy, one per lower limit, each acting up to
 * the next one's limit. Every couple of the production cuts table is mapped to a set and given an
 * energy cut. FillVector then builds dE/dx or cross section tables per couple from that set,
 * smoothing values above each junction. AddEmModel must precede Initialise, which must precede the
 * region and fill methods.
 */
#include "G4EmModelManager.hh"

#include <algorithm>
#include <cfloat>
#include <ostream>

#include "G4Exception.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicsVector.hh"
#include "G4ProductionCuts.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4UnitsTable.hh"
#include "G4VEmModel.hh"

namespace {

// Models for the world's region act everywhere no other region has its own.
G4bool IsWorldRegion(const G4Region* region) {
  return region == nullptr || region->GetName() == "DefaultRegionForTheWorld";
}

G4bool RegionHoldsCouple(const G4Region* region, const G4MaterialCutsCouple* couple) {
  // A couple belongs to a region when it shares the region's cuts object and its material is among
  // the region's materials.
  if (region->GetProductionCuts() != couple->GetProductionCuts()) return false;
  const auto first = region->GetMaterialIterator();
  const auto last = first + static_cast<std::ptrdiff_t>(region->GetNumberOfMaterials());
  return std::find(first, last, couple->GetMaterial()) != last;
}

}  // namespace

G4EmModelManager::G4EmModelManager() = default;

G4EmModelManager::~G4EmModelManager() = default;

void G4EmModelManager::Clear() {
  sets.clear();
  setOfCouple.clear();
  theCuts.clear();
}

void G4EmModelManager::AddEmModel(G4int order, G4VEmModel* model, G4VEmFluctuationModel* fm,
                                  const G4Region* region) {
  if (model == nullptr) {
    G4Exception("G4EmModelManager::AddEmModel()", "em0002", FatalException,
                "Attempt to add an empty model.");
    return;
  }
  // Entries keep insertion order, which breaks ties only after lower limit and order.
  models.push_back({order, model, fm, region});
}

G4VEmModel* G4EmModelManager::GetModel(G4int idx, G4bool ver) const {
  if (idx >= 0 && static_cast<std::size_t>(idx) < models.size()) {
    return models[static_cast<std::size_t>(idx)].model;
  }
  // The warning is issued only when ver is set; the result is null either way.
  if (ver) {
    G4ExceptionDescription message;
    message << "No model of index " << idx << " (" << models.size() << " models).";
    G4Exception("G4EmModelManager::GetModel()", "em0003", JustWarning, message);
  }
  return nullptr;
}

G4VEmModel* G4EmModelManager::GetRegionModel(G4int idx, std::size_t index_couple) {
  // Valid only after Initialise has sized setOfCouple to the couple table.
  const ModelSet& set = sets[setOfCouple[index_couple]];
  return idx >= 0 && static_cast<std::size_t>(idx) < set.models.size()
             ? set.models[static_cast<std::size_t>(idx)]
             : nullptr;
}

G4int G4EmModelManager::NumberOfRegionModels(std::size_t index_couple) const {
  return static_cast<G4int>(sets[setOfCouple[index_couple]].models.size());
}

G4EmModelManager::ModelSet G4EmModelManager::BuildSet(const G4Region* region) const {
  std::vector<const Entry*> chosen;
  for (const Entry& entry : models) {
    // The world set takes models with no region or the world region; a region's set takes only
    // models given that exact region, not the world's models.
    const G4bool matches = region == nullptr ? IsWorldRegion(entry.region) : entry.region == region;
    if (matches) chosen.push_back(&entry);
  }
  // Along the energy axis; for equal lower limits the higher order wins.
  std::stable_sort(chosen.begin(), chosen.end(), [](const Entry* a, const Entry* b) {
    if (a->model->LowEnergyLimit() != b->model->LowEnergyLimit()) {
      return a->model->LowEnergyLimit() < b->model->LowEnergyLimit();
    }
    return a->order > b->order;
  });
  ModelSet set;
  for (const Entry* entry : chosen) {
    // After the sort the first model at each lower limit has the highest order, so the rest at
    // that limit are dropped. Example: A at 0 with order 1, B at 0 with order 2 and C at 1 GeV
    // leave B then C.
    if (!set.models.empty() &&
        set.models.back()->LowEnergyLimit() == entry->model->LowEnergyLimit()) {
      continue;
    }
    set.models.push_back(entry->model);
  }
  for (std::size_t i = 0; i < set.models.size(); ++i) {
    // Each model acts up to the next model's lower limit and the last up to its own upper limit,
    // so B ends at 1 GeV and C at its own upper limit.
    set.upperEdge.push_back(i + 1 < set.models.size() ? set.models[i + 1]->LowEnergyLimit()
                                                      : set.models[i]->HighEnergyLimit());
  }
  return set;
}

const G4DataVector* G4EmModelManager::Initialise(const G4ParticleDefinition* part,
                                                 const G4ParticleDefinition* secPart, G4int verb) {
  particle = part;
  verboseLevel = verb;
  // Re-initialising rebuilds all sets and cuts from the stored models.
  Clear();
  if (models.empty()) {
    G4ExceptionDescription message;
    message << "No electromagnetic model is defined for " << part->GetParticleName() << ".";
    G4Exception("G4EmModelManager::Initialise()", "em0002", FatalException, message);
    return &theCuts;
  }
  sets.push_back(BuildSet(nullptr));
  // regions[r] describes sets[r]; entry 0 stands for the world.
  std::vector<const G4Region*> regions{nullptr};
  for (const Entry& entry : models) {
    if (IsWorldRegion(entry.region) ||
        std::find(regions.begin(), regions.end(), entry.region) != regions.end()) {
      continue;
    }
    regions.push_back(entry.region);
    sets.push_back(BuildSet(entry.region));
  }
  if (sets[0].models.empty()) {
    G4ExceptionDescription message;
    message << "No electromagnetic model for " << part->GetParticleName()
            << " acts in the world's region.";
    G4Exception("G4EmModelManager::Initialise()", "em0002", FatalException, message);
    return &theCuts;
  }

  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  const std::size_t numOfCouples = table->GetTableSize();
  // Without a secondary particle no cut vector is read and every cut stays DBL_MAX.
  const G4int cutIndex = secPart != nullptr ? G4ProductionCuts::GetIndex(secPart) : -1;
  const std::vector<G4double>* energyCuts =
      cutIndex >= 0 ? table->GetEnergyCutsVector(static_cast<std::size_t>(cutIndex)) : nullptr;
  setOfCouple.assign(numOfCouples, 0);
  theCuts.assign(numOfCouples, DBL_MAX);
  for (std::size_t i = 0; i < numOfCouples; ++i) {
    const G4MaterialCutsCouple* couple = table->GetMaterialCutsCouple(static_cast<G4int>(i));
    // A couple held by several regions takes the last one listed; couples in no listed region use
    // the world set.
    for (std::size_t r = 1; r < regions.size(); ++r) {
      if (RegionHoldsCouple(regions[r], couple)) setOfCouple[i] = r;
    }
    if (energyCuts == nullptr) continue;
    G4double cut = (*energyCuts)[i];
    // The cut is raised to the largest minimum that any model of the set demands.
    for (G4VEmModel* model : sets[setOfCouple[i]].models) {
      cut = std::max(cut, model->MinEnergyCut(part, couple));
    }
    theCuts[i] = cut;
  }

  std::vector<G4VEmModel*> initialised;
  for (const ModelSet& set : sets) {
    for (G4VEmModel* model : set.models) {
      // A model used in several sets is initialised only once, with the cuts of all couples.
      if (std::find(initialised.begin(), initialised.end(), model) != initialised.end()) continue;
      model->Initialise(part, theCuts);
      initialised.push_back(model);
    }
  }
  if (verboseLevel > 1) DumpModelList(G4cout, verboseLevel);
  return &theCuts;
}

G4double G4EmModelManager::SmoothingFactor(const ModelSet& set, std::size_t i,
                                           const G4MaterialCutsCouple* couple, G4double energy,
                                           G4double cut, G4bool lambda) {
  if (i == 0) return 1.0;
  const G4double junction = set.upperEdge[i - 1];
  G4VEmModel* lower = set.models[i - 1];
  G4VEmModel* upper = set.models[i];
  // Both neighbours are evaluated at the junction, which is the upper model's lower limit.
  const G4double below = lambda ? lower->CrossSection(couple, particle, junction, cut)
                                : lower->ComputeDEDX(couple, particle, junction, cut);
  const G4double above = lambda ? upper->CrossSection(couple, particle, junction, cut)
                                : upper->ComputeDEDX(couple, particle, junction, cut);
  if (below <= 0. || above <= 0.) return 1.0;
  // Equals below/above at the junction and tends to 1 at high energy, so the upper model starts
  // where the lower one ends; a non-positive value leaves the factor at 1.
  return 1.0 + (below / above - 1.0) * junction / energy;
}

void G4EmModelManager::FillVector(G4PhysicsVector* vector, const G4MaterialCutsCouple* couple,
                                  G4double cut, G4bool lambda) {
  const ModelSet& set = sets[setOfCouple[static_cast<std::size_t>(couple->GetIndex())]];
  for (std::size_t j = 0; j < vector->GetVectorLength(); ++j) {
    const G4double energy = vector->Energy(j);
    std::size_t i = 0;
    while (i + 1 < set.models.size() && energy >= set.upperEdge[i]) ++i;
    G4VEmModel* model = set.models[i];
    const G4double value = lambda ? model->CrossSection(couple, particle, energy, cut)
                                  : model->ComputeDEDX(couple, particle, energy, cut);
    vector->PutValue(j,
                     std::max(value * SmoothingFactor(set, i, couple, energy, cut, lambda), 0.0));
  }
}

void G4EmModelManager::FillDEDXVector(G4PhysicsVector* vector, const G4MaterialCutsCouple* couple,
                                      G4EmTableType tType) {
  const auto index = static_cast<std::size_t>(couple->GetIndex());
  // The total table uses an unlimited cut, the restricted one the couple's cut.
  FillVector(vector, couple, tType == fTotal ? DBL_MAX : theCuts[index], false);
}

void G4EmModelManager::FillLambdaVector(G4PhysicsVector* vector, const G4MaterialCutsCouple* couple,
                                        G4bool, G4EmTableType tType) {
  const auto index = static_cast<std::size_t>(couple->GetIndex());
  // Total tables, and couples whose cut stayed DBL_MAX, pass a cut of zero.
  FillVector(vector, couple, tType == fTotal || theCuts[index] == DBL_MAX ? 0.0 : theCuts[index],
             true);
}

void G4EmModelManager::DumpModelList(std::ostream& out, G4int verb) {
  if (verb <= 0) return;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    for (std::size_t i = 0; i < sets[s].models.size(); ++i) {
      const G4VEmModel* model = sets[s].models[i];
      // The first model is shown from its own lower limit, the others from the previous upper
      // edge.
      const G4double low = i == 0 ? model->LowEnergyLimit() : sets[s].upperEdge[i - 1];
      out << "      " << model->GetName() << " : Emin=" << G4BestUnit(low, "Energy")
          << " Emax=" << G4BestUnit(sets[s].upperEdge[i], "Energy") << "\n";
    }
  }
}
