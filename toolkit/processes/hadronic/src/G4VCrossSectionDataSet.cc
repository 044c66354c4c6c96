/*
 * Default behaviour for cross-section data sets: each has a name, a kinetic-energy range of 0 to
 * 100 TeV and an entry in an instance registry for its lifetime. ComputeCrossSection uses the
 * element-level getter when the set covers the element, and otherwise sums isotope values weighted
 * by abundance. The base applicability hooks answer false and the base getters raise a fatal
 * exception, so a data set must override the getter that matches each applicability test it
 * accepts.
 */
#include "G4VCrossSectionDataSet.hh"

#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4Exception.hh"
#include "G4Isotope.hh"
#include "G4SystemOfUnits.hh"
#include "detail/InstanceRegistry.hh"
#include "detail/TargetSelection.hh"

G4VCrossSectionDataSet::G4VCrossSectionDataSet(const G4String& nam)
    : name(nam), minKinEnergy(0.0), maxKinEnergy(100 * TeV) {
  detail::InstanceRegistry<G4VCrossSectionDataSet>::Instance().Register(this);
}

G4VCrossSectionDataSet::~G4VCrossSectionDataSet() {
  detail::InstanceRegistry<G4VCrossSectionDataSet>::Instance().DeRegister(this);
}

G4bool G4VCrossSectionDataSet::IsElementApplicable(const G4DynamicParticle*, G4int,
                                                   const G4Material*) {
  return false;
}

G4bool G4VCrossSectionDataSet::IsIsoApplicable(const G4DynamicParticle*, G4int, G4int,
                                               const G4Element*, const G4Material*) {
  return false;
}

G4double G4VCrossSectionDataSet::ComputeCrossSection(const G4DynamicParticle* dp,
                                                     const G4Element* elm, const G4Material* mat) {
  const G4int Z = elm->GetZasInt();
  // The flag skips the applicability test and goes straight to the element value.
  if (isForAllAtomsAndEnergies || IsElementApplicable(dp, Z, mat)) {
    return GetElementCrossSection(dp, Z, mat);
  }
  const std::size_t count = elm->GetNumberOfIsotopes();
  if (count == 0) {
    // An element built without isotopes stands for one nucleus.
    const G4int A = detail::SampleMassNumber(elm);
    return IsIsoApplicable(dp, Z, A, elm, mat) ? GetIsoCrossSection(dp, Z, A, nullptr, elm, mat)
                                               : 0.;
  }
  const G4double* abundance = elm->GetRelativeAbundanceVector();
  G4double sum = 0.;
  for (std::size_t i = 0; i < count; ++i) {
    const G4Isotope* iso = elm->GetIsotope(static_cast<G4int>(i));
    // A single isotope that the set cannot handle makes the whole element zero rather than a
    // partial sum.
    if (!IsIsoApplicable(dp, Z, iso->GetN(), elm, mat)) return 0.;
    // Example: abundances 0.9 and 0.1 with 100 mb and 200 mb give 110 mb.
    sum += abundance[i] * GetIsoCrossSection(dp, Z, iso->GetN(), iso, elm, mat);
  }
  return sum;
}

G4double G4VCrossSectionDataSet::GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                                        const G4Material*) {
  G4ExceptionDescription message;
  message << "the data set \"" << name << "\" gives no cross section per element (Z = " << Z << ")";
  G4Exception("G4VCrossSectionDataSet::GetElementCrossSection()", "had001", FatalException,
              message);
  // Reached only if the fatal exception returns.
  return 0.;
}

G4double G4VCrossSectionDataSet::GetIsoCrossSection(const G4DynamicParticle*, G4int Z, G4int A,
                                                    const G4Isotope*, const G4Element*,
                                                    const G4Material*) {
  G4ExceptionDescription message;
  message << "the data set \"" << name << "\" gives no cross section per isotope (Z = " << Z
          << ", A = " << A << ")";
  G4Exception("G4VCrossSectionDataSet::GetIsoCrossSection()", "had001", FatalException, message);
  return 0.;
}

// The two energy arguments are ignored, so the choice rests on the element alone.
const G4Isotope* G4VCrossSectionDataSet::SelectIsotope(const G4Element* elm, G4double, G4double) {
  return detail::SampleIsotope(elm);
}

void G4VCrossSectionDataSet::BuildPhysicsTable(const G4ParticleDefinition&) {}

void G4VCrossSectionDataSet::DumpPhysicsTable(const G4ParticleDefinition&) {}

void G4VCrossSectionDataSet::CrossSectionDescription(std::ostream& outFile) const {
  outFile << "The cross section data set \"" << name << "\" has no description.\n";
}
