/*
 * Keeps an ordered list of cross-section data sets for one particle and searches it from the last
 * added to the first, so later sets take precedence. Per-element cross sections weighted by atoms
 * per volume give a material's macroscopic cross section. SampleZandA uses the same running sums
 * to draw the struck element, then asks the serving set, or the abundances, for the isotope.
 * BuildPhysicsTable sizes the scratch array xsecelm before tracking.
 */
#include "G4CrossSectionDataStore.hh"

#include <algorithm>

#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4Exception.hh"
#include "G4Isotope.hh"
#include "G4Material.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4VCrossSectionDataSet.hh"
#include "Randomize.hh"
#include "detail/TargetSelection.hh"

G4VCrossSectionDataSet* G4CrossSectionDataStore::DataSetFor(const G4DynamicParticle* dp,
                                                            const G4Element* elm,
                                                            const G4Material* mat) {
  const G4int Z = elm->GetZasInt();
  // Reverse order: the most recently added applicable set serves the element.
  for (auto set = dataSetList.rbegin(); set != dataSetList.rend(); ++set) {
    // A set covering everything, or this element as a whole, serves at once; otherwise it must
    // accept every isotope.
    if ((*set)->ForAllAtomsAndEnergies() || (*set)->IsElementApplicable(dp, Z, mat)) return *set;
    // Per isotope, the data set must know them all (an element without isotopes is one
    // nucleus of its rounded mass number).
    const std::size_t isotopes = elm->GetNumberOfIsotopes();
    G4bool everyIsotope = true;
    // The loop runs at least once, so an element without isotopes is tested as one nucleus; it
    // stops at the first isotope the set refuses.
    for (std::size_t i = 0; i < std::max<std::size_t>(isotopes, 1) && everyIsotope; ++i) {
      const G4int A = isotopes > 0 ? elm->GetIsotope(static_cast<G4int>(i))->GetN()
                                   : detail::SampleMassNumber(elm);
      everyIsotope = (*set)->IsIsoApplicable(dp, Z, A, elm, mat);
    }
    if (everyIsotope) return *set;
  }
  // With no applicable set the element's cross section is taken as zero.
  return nullptr;
}

G4double G4CrossSectionDataStore::GetCrossSection(const G4DynamicParticle* dp, const G4Element* elm,
                                                  const G4Material* mat) {
  G4VCrossSectionDataSet* set = DataSetFor(dp, elm, mat);
  return set != nullptr ? set->ComputeCrossSection(dp, elm, mat) : 0.;
}

G4double G4CrossSectionDataStore::GetCrossSection(const G4DynamicParticle* dp, G4int Z, G4int A,
                                                  const G4Isotope* iso, const G4Element* elm,
                                                  const G4Material* mat) {
  // At each set the isotope test comes before the element test, so a set that knows the isotope
  // gives the isotope cross section.
  for (auto set = dataSetList.rbegin(); set != dataSetList.rend(); ++set) {
    if ((*set)->IsIsoApplicable(dp, Z, A, elm, mat)) {
      return (*set)->GetIsoCrossSection(dp, Z, A, iso, elm, mat);
    }
    if ((*set)->ForAllAtomsAndEnergies() || (*set)->IsElementApplicable(dp, Z, mat)) {
      return (*set)->GetElementCrossSection(dp, Z, mat);
    }
  }
  return 0.;
}

G4double G4CrossSectionDataStore::ComputeCrossSection(const G4DynamicParticle* dp,
                                                      const G4Material* mat) {
  // Atoms per volume times the per-atom cross section, summed over elements, gives the inverse
  // mean free path.
  const G4double* atoms = mat->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < mat->GetNumberOfElements(); ++i) {
    sum += atoms[i] * GetCrossSection(dp, mat->GetElement(static_cast<G4int>(i)), mat);
  }
  return sum;
}

G4double G4CrossSectionDataStore::GetCrossSection(const G4DynamicParticle* dp,
                                                  const G4Material* mat) {
  return ComputeCrossSection(dp, mat);
}

const G4Element* G4CrossSectionDataStore::SampleZandA(const G4DynamicParticle* dp,
                                                      const G4Material* mat, G4Nucleus& target) {
  const std::size_t count = mat->GetNumberOfElements();
  // Grows the scratch array if a material with more elements appeared after BuildPhysicsTable.
  if (xsecelm.size() < count) xsecelm.resize(count);
  const G4double* atoms = mat->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < count; ++i) {
    sum += atoms[i] * GetCrossSection(dp, mat->GetElement(static_cast<G4int>(i)), mat);
    // xsecelm holds cumulative sums: contributions 1 and 3 give {1, 4}, and a draw in [0, 4) picks
    // the first element when it is at most 1.
    xsecelm[i] = sum;
  }
  // The last element stands when every contribution is zero and the search finds nothing.
  std::size_t chosen = count - 1;
  const G4double draw = G4UniformRand() * sum;
  for (std::size_t i = 0; i < count; ++i) {
    // The positive test skips leading elements that contribute nothing, which a draw of exactly 0
    // would otherwise pick.
    if (draw <= xsecelm[i] && xsecelm[i] > 0.) {
      chosen = i;
      break;
    }
  }
  const G4Element* element = mat->GetElement(static_cast<G4int>(chosen));
  G4VCrossSectionDataSet* set = DataSetFor(dp, element, mat);
  const G4double energy = dp->GetKineticEnergy();
  const G4Isotope* isotope = set != nullptr
                                 ? set->SelectIsotope(element, energy, dp->GetLogKineticEnergy())
                                 : detail::SampleIsotope(element);
  // Without an isotope the target takes the element's sampled mass number.
  if (isotope != nullptr) {
    target.SetIsotope(isotope);
  } else {
    target.SetParameters(detail::SampleMassNumber(element), element->GetZasInt());
  }
  return element;
}

void G4CrossSectionDataStore::BuildPhysicsTable(const G4ParticleDefinition& particle) {
  // The store needs at least one data set for its particle.
  if (dataSetList.empty()) {
    G4ExceptionDescription message;
    message << "no cross-section data set for " << particle.GetParticleName();
    G4Exception("G4CrossSectionDataStore::BuildPhysicsTable()", "had001", FatalException, message);
    return;
  }
  std::size_t largest = 0;
  for (const G4Material* material : *G4Material::GetMaterialTable()) {
    largest = std::max(largest, material->GetNumberOfElements());
  }
  // Sized for the material with the most elements, so SampleZandA normally needs no resizing.
  xsecelm.assign(largest, 0.);
  for (G4VCrossSectionDataSet* set : dataSetList) set->BuildPhysicsTable(particle);
}

void G4CrossSectionDataStore::DumpPhysicsTable(const G4ParticleDefinition& particle) {
  for (G4VCrossSectionDataSet* set : dataSetList) set->DumpPhysicsTable(particle);
}

void G4CrossSectionDataStore::AddDataSet(G4VCrossSectionDataSet* p) {
  dataSetList.push_back(p);
}

void G4CrossSectionDataStore::AddDataSet(G4VCrossSectionDataSet* p, std::size_t idx) {
  // The index is clamped, so one past the end appends; index 0 gives the set the lowest
  // precedence.
  dataSetList.insert(
      dataSetList.begin() + static_cast<std::ptrdiff_t>(std::min(idx, dataSetList.size())), p);
}
