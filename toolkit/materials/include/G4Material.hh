// A material: one element, a compound given by atoms per molecule, or a mixture of elements
// and materials given by mass fractions, with density, state, temperature and pressure. Once
// its last component is added it computes what transport needs: atom and electron densities,
// the radiation length (Tsai 1974, see G4Element), the nuclear interaction length
// (35 g/cm2 * A^(1/3), Geant4's estimate) and its ionisation parameters (G4IonisParamMat).

#ifndef G4Material_hh
#define G4Material_hh

#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

#include "CLHEP/Units/PhysicalConstants.h"
#include "CLHEP/Units/SystemOfUnits.h"
#include "G4Element.hh"
#include "G4ElementVector.hh"
#include "G4IonisParamMat.hh"
#include "G4MaterialTable.hh"
#include "globals.hh"

enum G4State { kStateUndefined = 0, kStateSolid, kStateLiquid, kStateGas };

static const G4double NTP_Temperature = 293.15 * CLHEP::kelvin;

class G4Material {
 public:
  // A material of one element.
  G4Material(const G4String& name, G4double z, G4double a, G4double density,
             G4State state = kStateUndefined, G4double temp = NTP_Temperature,
             G4double pressure = CLHEP::STP_Pressure);
  // A compound or mixture; complete it with exactly nComponents calls of AddElement...
  // or AddMaterial.
  G4Material(const G4String& name, G4double density, G4int nComponents,
             G4State state = kStateUndefined, G4double temp = NTP_Temperature,
             G4double pressure = CLHEP::STP_Pressure);
  // The composition of baseMaterial at another density.
  G4Material(const G4String& name, G4double density, const G4Material* baseMaterial,
             G4State state = kStateUndefined, G4double temp = NTP_Temperature,
             G4double pressure = CLHEP::STP_Pressure);
  virtual ~G4Material();

  G4Material(const G4Material&) = delete;
  G4Material& operator=(const G4Material&) = delete;

  void AddElementByNumberOfAtoms(const G4Element* elm, G4int nAtoms);
  void AddElement(G4Element* elm, G4int nAtoms) { AddElementByNumberOfAtoms(elm, nAtoms); }
  void AddElementByMassFraction(const G4Element* elm, G4double fraction);
  void AddElement(G4Element* elm, G4double frac) { AddElementByMassFraction(elm, frac); }
  void AddMaterial(G4Material* material, G4double fraction);

  const G4String& GetName() const { return fName; }
  void SetName(const G4String& name) { fName = name; }
  const G4String& GetChemicalFormula() const { return fChemicalFormula; }
  void SetChemicalFormula(const G4String& chF) { fChemicalFormula = chF; }

  G4double GetDensity() const { return fDensity; }
  G4State GetState() const { return fState; }
  G4double GetTemperature() const { return fTemp; }
  G4double GetPressure() const { return fPressure; }

  std::size_t GetNumberOfElements() const { return fElements.size(); }
  const G4ElementVector* GetElementVector() const { return &fElements; }
  const G4double* GetFractionVector() const { return fMassFractions.data(); }
  // Atoms per molecule, or nullptr for a material given by mass fractions.
  const G4int* GetAtomsVector() const { return fAtoms.empty() ? nullptr : fAtoms.data(); }
  const G4Element* GetElement(G4int iel) const { return fElements.at(iel); }

  const G4double* GetVecNbOfAtomsPerVolume() const { return fNbOfAtomsPerVolume.data(); }
  G4double GetTotNbOfAtomsPerVolume() const { return fTotNbOfAtomsPerVolume; }
  G4double GetTotNbOfElectPerVolume() const { return fTotNbOfElectPerVolume; }
  G4double GetElectronDensity() const { return fTotNbOfElectPerVolume; }
  const G4double* GetAtomicNumDensityVector() const { return fNbOfAtomsPerVolume.data(); }

  G4double GetRadlen() const { return fRadlen; }
  G4double GetNuclearInterLength() const { return fNuclInterLen; }
  G4IonisParamMat* GetIonisation() const { return fIonisation.get(); }

  // Only for a material of a single element.
  G4double GetZ() const;
  G4double GetA() const;

  const G4Material* GetBaseMaterial() const { return fBaseMaterial; }
  const std::map<G4Material*, G4double>& GetMatComponents() const { return fMatComponents; }
  // Mass of one molecule, for materials given by atoms per molecule (0 otherwise).
  G4double GetMassOfMolecule() const { return fMassOfMolecule; }
  G4bool IsExtended() const { return false; }

  static G4MaterialTable* GetMaterialTable();
  static std::size_t GetNumberOfMaterials();
  std::size_t GetIndex() const { return fIndexInTable; }
  // The material named exactly name; with warning, says so on G4cout when there is none.
  static G4Material* GetMaterial(const G4String& name, G4bool warning = true);

  friend std::ostream& operator<<(std::ostream&, const G4Material*);
  friend std::ostream& operator<<(std::ostream&, const G4Material&);
  friend std::ostream& operator<<(std::ostream&, const G4MaterialTable&);

 private:
  void InitializePointers(const G4String& name, G4double density, G4State state, G4double temp,
                          G4double pressure);
  void CheckComponentCount(const char* where);
  void AddMassFraction(const G4Element* elm, G4double fraction);
  void FinishComposition();
  void ComputeDerivedQuantities();
  void ComputeNuclearInterLength();

  G4String fName;
  G4String fChemicalFormula;
  G4double fDensity = 0.;
  G4State fState = kStateUndefined;
  G4double fTemp = NTP_Temperature;
  G4double fPressure = CLHEP::STP_Pressure;

  G4int fNumberOfComponents = 0;
  G4int fComponentsAdded = 0;
  enum class Mode { none, atoms, massFractions } fMode = Mode::none;

  G4ElementVector fElements;
  std::vector<G4double> fMassFractions;
  std::vector<G4int> fAtoms;
  std::map<G4Material*, G4double> fMatComponents;
  const G4Material* fBaseMaterial = nullptr;
  G4double fMassOfMolecule = 0.;

  std::vector<G4double> fNbOfAtomsPerVolume;
  G4double fTotNbOfAtomsPerVolume = 0.;
  G4double fTotNbOfElectPerVolume = 0.;
  G4double fRadlen = DBL_MAX;
  G4double fNuclInterLen = DBL_MAX;
  std::unique_ptr<G4IonisParamMat> fIonisation;
  std::size_t fIndexInTable = 0;
};

#endif
