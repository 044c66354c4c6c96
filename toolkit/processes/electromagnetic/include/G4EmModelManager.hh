// G4EmModelManager: the models of one process and which one acts where. Models are ordered along
// the energy axis by their LowEnergyLimit; each covers energies up to the next one's lower
// limit. Models given for a region replace the world's models in the couples of that region.
// The manager computes the production thresholds per couple (the secondary's cut, at least the
// model's MinEnergyCut) and fills dE/dx and cross-section vectors; where two models meet, the
// upper model is scaled by (1 + delta/E) so that the table is continuous at the junction and the
// correction fades with energy.
#ifndef G4EmModelManager_hh
#define G4EmModelManager_hh

#include <iosfwd>
#include <vector>

#include "G4DataVector.hh"
#include "G4EmTableType.hh"
#include "globals.hh"

class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4PhysicsVector;
class G4Region;
class G4VEmFluctuationModel;
class G4VEmModel;

class G4EmModelManager {
 public:
  G4EmModelManager();
  ~G4EmModelManager();
  G4EmModelManager(const G4EmModelManager&) = delete;
  G4EmModelManager& operator=(const G4EmModelManager&) = delete;

  void Clear();
  // Sorts the models for every couple, initialises them and returns the energy cuts per couple
  // (DBL_MAX for every couple without a secondary particle).
  const G4DataVector* Initialise(const G4ParticleDefinition* part,
                                 const G4ParticleDefinition* secPart, G4int verb);

  void FillDEDXVector(G4PhysicsVector*, const G4MaterialCutsCouple*, G4EmTableType t = fRestricted);
  void FillLambdaVector(G4PhysicsVector*, const G4MaterialCutsCouple*, G4bool startFromNull = true,
                        G4EmTableType t = fRestricted);

  G4VEmModel* GetModel(G4int idx, G4bool ver = false) const;
  G4VEmModel* GetRegionModel(G4int idx, std::size_t index_couple);
  G4int NumberOfRegionModels(std::size_t index_couple) const;
  void DumpModelList(std::ostream& out, G4int verb);

  // The model acting at the energy in the couple of the given index.
  inline G4VEmModel* SelectModel(G4double energy, std::size_t index);
  const G4DataVector* Cuts() const { return &theCuts; }
  G4int NumberOfModels() const { return static_cast<G4int>(models.size()); }

  // The manager does not own the models (G4LossTableManager deletes them).
  void AddEmModel(G4int order, G4VEmModel*, G4VEmFluctuationModel* fm, const G4Region* r);
  void SetFluoFlag(G4bool) {}

 private:
  // The models of one region, ascending in energy; model i acts below upperEdge[i].
  struct ModelSet {
    std::vector<G4VEmModel*> models;
    std::vector<G4double> upperEdge;
  };
  struct Entry {
    G4int order;
    G4VEmModel* model;
    G4VEmFluctuationModel* fluct;
    const G4Region* region;
  };

  ModelSet BuildSet(const G4Region* region) const;
  // Fills the dE/dx (lambda false) or cross section of the couple's models at the vector's nodes.
  void FillVector(G4PhysicsVector* vector, const G4MaterialCutsCouple* couple, G4double cut,
                  G4bool lambda);
  // The factor that makes the upper model continuous with the lower one at their junction.
  G4double SmoothingFactor(const ModelSet& set, std::size_t i, const G4MaterialCutsCouple* couple,
                           G4double energy, G4double cut, G4bool lambda);

  std::vector<Entry> models;
  std::vector<ModelSet> sets;
  std::vector<std::size_t> setOfCouple;
  G4DataVector theCuts;
  const G4ParticleDefinition* particle = nullptr;
  G4int verboseLevel = 0;
};

inline G4VEmModel* G4EmModelManager::SelectModel(G4double energy, std::size_t index) {
  const ModelSet& set = sets[setOfCouple[index]];
  std::size_t i = 0;
  while (i + 1 < set.models.size() && energy >= set.upperEdge[i]) ++i;
  return set.models[i];
}

#endif
