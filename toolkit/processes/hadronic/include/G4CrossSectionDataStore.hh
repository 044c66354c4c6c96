// G4CrossSectionDataStore: the cross-section data sets of one hadronic process. For each
// element the data set added last that applies to it gives the cross section (per element, or
// per isotope averaged by abundance); the store sums them into the cross section per volume of
// a material and draws the target nucleus of an interaction in proportion to them.
#ifndef G4CrossSectionDataStore_hh
#define G4CrossSectionDataStore_hh

#include <vector>

#include "globals.hh"

class G4DynamicParticle;
class G4Element;
class G4Isotope;
class G4Material;
class G4Nucleus;
class G4ParticleDefinition;
class G4VCrossSectionDataSet;

class G4CrossSectionDataStore {
 public:
  G4CrossSectionDataStore() = default;
  ~G4CrossSectionDataStore() = default;
  G4CrossSectionDataStore(const G4CrossSectionDataStore&) = delete;
  G4CrossSectionDataStore& operator=(const G4CrossSectionDataStore&) = delete;

  // Cross section per volume (1/length) of the material.
  G4double GetCrossSection(const G4DynamicParticle*, const G4Material*);
  G4double ComputeCrossSection(const G4DynamicParticle*, const G4Material*);
  // Cross section per atom of the element.
  G4double GetCrossSection(const G4DynamicParticle*, const G4Element*, const G4Material*);
  // Cross section per nucleus of the isotope (Z, A).
  G4double GetCrossSection(const G4DynamicParticle*, G4int Z, G4int A, const G4Isotope*,
                           const G4Element*, const G4Material*);

  // Draws the element and isotope hit in the material and sets the target nucleus to it.
  const G4Element* SampleZandA(const G4DynamicParticle*, const G4Material*, G4Nucleus& target);

  void BuildPhysicsTable(const G4ParticleDefinition&);
  void DumpPhysicsTable(const G4ParticleDefinition&);

  // The store does not own the data sets (the data-set registry does).
  void AddDataSet(G4VCrossSectionDataSet*);
  void AddDataSet(G4VCrossSectionDataSet*, std::size_t idx);
  const std::vector<G4VCrossSectionDataSet*>& GetDataSetList() const { return dataSetList; }

  void SetVerboseLevel(G4int value) { verboseLevel = value; }

 private:
  G4VCrossSectionDataSet* DataSetFor(const G4DynamicParticle*, const G4Element*, const G4Material*);

  std::vector<G4VCrossSectionDataSet*> dataSetList;
  // Cumulative cross sections per element of the current material, sized when tables are
  // built so that drawing a target does not allocate.
  std::vector<G4double> xsecelm;
  G4int verboseLevel = 0;
};

#endif
