/*
 * Tabulates, for one model and material, the running share of the macroscopic cross section taken
 * by the first elements, over a log-spaced energy grid. An element can then be drawn by comparing
 * a random number with these fractions. A material of n elements gets n-1 vectors, since the last
 * share is always 1. Initialise has to run before Dump or any lookup.
 */
#include "G4EmElementSelector.hh"

#include <cfloat>

#include "G4ParticleDefinition.hh"
#include "G4VEmModel.hh"
#include "G4ios.hh"

G4EmElementSelector::G4EmElementSelector(G4VEmModel* mod, const G4Material* mat, G4int bins,
                                         G4double emin, G4double emax, G4bool)
    : model(mod), material(mat), nbins(std::max(bins, 3)), lowEnergy(emin), highEnergy(emax) {}

void G4EmElementSelector::Initialise(const G4ParticleDefinition* particle, G4double cut) {
  cutEnergy = cut;
  const std::size_t n = material->GetNumberOfElements();
  cumulative.clear();
  // A material with a single element needs no table.
  if (n < 2) return;
  cumulative.assign(n - 1,
                    G4PhysicsLogVector(lowEnergy, highEnergy, static_cast<std::size_t>(nbins)));
  const G4double* densities = material->GetVecNbOfAtomsPerVolume();
  std::vector<G4double> partial(n);
  for (G4int bin = 0; bin <= nbins; ++bin) {
    const G4double energy = cumulative[0].Energy(static_cast<std::size_t>(bin));
    G4double sum = 0.;
    for (std::size_t i = 0; i < n; ++i) {
      sum += densities[i] *
             model->ComputeCrossSectionPerAtom(
                 particle, material->GetElement(static_cast<G4int>(i)), energy, cutEnergy, DBL_MAX);
      partial[i] = sum;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // Where no element interacts, pick by atom density (the value is then never used).
      const G4double fraction = sum > 0. ? partial[i] / sum : static_cast<G4double>(i + 1) / n;
      cumulative[i].PutValue(static_cast<std::size_t>(bin), fraction);
    }
  }
}

void G4EmElementSelector::Dump(const G4ParticleDefinition* particle) {
  G4cout << "======== G4EmElementSelector for the " << model->GetName();
  if (particle != nullptr) G4cout << " for " << particle->GetParticleName();
  G4cout << " and " << material->GetName() << " (cut " << cutEnergy << " MeV) ========" << G4endl;
  for (std::size_t i = 0; i < cumulative.size(); ++i) {
    // Only the first n-1 elements are printed, since the last has no vector.
    G4cout << "  " << material->GetElement(static_cast<G4int>(i))->GetName() << ":" << G4endl;
    cumulative[i].DumpValues();
  }
}
