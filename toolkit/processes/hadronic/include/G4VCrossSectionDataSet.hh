// G4VCrossSectionDataSet: base of the cross sections of a hadronic process, per element
// (GetElementCrossSection) or per isotope (GetIsoCrossSection), each with its applicability
// test. ComputeCrossSection gives the element's cross section from whichever the data set
// provides, averaging isotopes by abundance. Cross sections are areas (mm2 internally).
#ifndef G4VCrossSectionDataSet_hh
#define G4VCrossSectionDataSet_hh

#include <iosfwd>

#include "globals.hh"

class G4DynamicParticle;
class G4Element;
class G4Isotope;
class G4Material;
class G4ParticleDefinition;

class G4VCrossSectionDataSet {
 public:
  explicit G4VCrossSectionDataSet(const G4String& nam = "");
  // Data sets are owned by a registry that deletes them at the end of the program.
  virtual ~G4VCrossSectionDataSet();
  G4VCrossSectionDataSet(const G4VCrossSectionDataSet&) = delete;
  G4VCrossSectionDataSet& operator=(const G4VCrossSectionDataSet&) = delete;

  virtual G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                     const G4Material* mat = nullptr);
  virtual G4bool IsIsoApplicable(const G4DynamicParticle*, G4int Z, G4int A,
                                 const G4Element* elm = nullptr, const G4Material* mat = nullptr);

  G4double GetCrossSection(const G4DynamicParticle* dp, const G4Element* elm,
                           const G4Material* mat = nullptr) {
    return ComputeCrossSection(dp, elm, mat);
  }
  G4double ComputeCrossSection(const G4DynamicParticle*, const G4Element*,
                               const G4Material* mat = nullptr);

  virtual G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                          const G4Material* mat = nullptr);
  virtual G4double GetIsoCrossSection(const G4DynamicParticle*, G4int Z, G4int A,
                                      const G4Isotope* iso = nullptr,
                                      const G4Element* elm = nullptr,
                                      const G4Material* mat = nullptr);
  virtual const G4Isotope* SelectIsotope(const G4Element*, G4double kinEnergy, G4double logE);

  virtual void BuildPhysicsTable(const G4ParticleDefinition&);
  virtual void DumpPhysicsTable(const G4ParticleDefinition&);
  virtual void CrossSectionDescription(std::ostream&) const;

  virtual G4int GetVerboseLevel() const { return verboseLevel; }
  virtual void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4double GetMinKinEnergy() const { return minKinEnergy; }
  void SetMinKinEnergy(G4double value) { minKinEnergy = value; }
  G4double GetMaxKinEnergy() const { return maxKinEnergy; }
  void SetMaxKinEnergy(G4double value) { maxKinEnergy = value; }
  G4bool ForAllAtomsAndEnergies() const { return isForAllAtomsAndEnergies; }
  void SetForAllAtomsAndEnergies(G4bool val) { isForAllAtomsAndEnergies = val; }
  const G4String& GetName() const { return name; }
  void SetName(const G4String& nam) { name = nam; }

 protected:
  G4int verboseLevel = 0;

 private:
  G4String name;
  G4double minKinEnergy;
  G4double maxKinEnergy;
  G4bool isForAllAtomsAndEnergies = false;
};

#endif
