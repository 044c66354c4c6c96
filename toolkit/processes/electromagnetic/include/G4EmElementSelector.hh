// G4EmElementSelector: picks the element of a compound that an interaction happens on, with
// probability proportional to the element's partial cross section (atom density times cross
// section per atom of the model). The cumulative fractions are tabulated once per material on
// a log energy grid and interpolated while stepping.
#ifndef G4EmElementSelector_hh
#define G4EmElementSelector_hh

#include <vector>

#include "G4Element.hh"
#include "G4Material.hh"
#include "G4PhysicsLogVector.hh"
#include "Randomize.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4VEmModel;

class G4EmElementSelector {
 public:
  G4EmElementSelector(G4VEmModel* model, const G4Material* material, G4int bins, G4double emin,
                      G4double emax, G4bool spline = true);
  ~G4EmElementSelector() = default;
  G4EmElementSelector(const G4EmElementSelector&) = delete;
  G4EmElementSelector& operator=(const G4EmElementSelector&) = delete;

  // Tabulates the cumulative fractions for the particle with the given production cut.
  void Initialise(const G4ParticleDefinition* particle, G4double cut = 0.0);
  void Dump(const G4ParticleDefinition* particle = nullptr);

  inline const G4Element* SelectRandomAtom(G4double kineticEnergy) const;
  inline const G4Element* SelectRandomAtom(G4double kineticEnergy, G4double logKineticEnergy) const;

  const G4Material* GetMaterial() const { return material; }

 private:
  G4VEmModel* model;
  const G4Material* material;
  G4int nbins;
  G4double cutEnergy = 0.;
  G4double lowEnergy;
  G4double highEnergy;
  // One vector per element but the last: the fraction of the cross section of the elements up
  // to and including this one.
  std::vector<G4PhysicsLogVector> cumulative;
};

inline const G4Element* G4EmElementSelector::SelectRandomAtom(G4double kineticEnergy,
                                                              G4double logKineticEnergy) const {
  const G4ElementVector* elements = material->GetElementVector();
  const std::size_t n = elements->size();
  if (n == 1 || cumulative.empty()) return (*elements)[0];
  const G4double x = G4UniformRand();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (x <= cumulative[i].LogVectorValue(kineticEnergy, logKineticEnergy)) return (*elements)[i];
  }
  return (*elements)[n - 1];
}

inline const G4Element* G4EmElementSelector::SelectRandomAtom(G4double kineticEnergy) const {
  return SelectRandomAtom(kineticEnergy, G4Log(kineticEnergy));
}

#endif
