// A chemical element as materials use it: name, symbol, effective Z and molar mass, with the
// quantities electromagnetic physics needs per atom: the Coulomb correction (Davies, Bethe and
// Maximon 1954) and Tsai's radiation-length factor (Y.-S. Tsai, Rev. Mod. Phys. 46 (1974) 815).
// An element is given by Z and A, or by its isotopes and their relative abundances. Elements
// are registered in the element table and live until the program ends.

#ifndef G4Element_hh
#define G4Element_hh

#include <iosfwd>
#include <memory>

#include "G4ElementTable.hh"
#include "G4IonisParamElm.hh"
#include "G4Isotope.hh"
#include "globals.hh"

class G4Element {
 public:
  // Zeff: atomic number; Aeff: molar mass (for example 26.98*g/mole).
  G4Element(const G4String& name, const G4String& symbol, G4double Zeff, G4double Aeff);
  // Complete it with nbIsotopes calls of AddIsotope (isotopes of one Z).
  G4Element(const G4String& name, const G4String& symbol, G4int nbIsotopes);
  virtual ~G4Element();

  void AddIsotope(G4Isotope* isotope, G4double RelativeAbundance);

  G4Element(const G4Element&) = delete;
  G4Element& operator=(const G4Element&) = delete;

  const G4String& GetName() const { return fName; }
  const G4String& GetSymbol() const { return fSymbol; }
  void SetName(const G4String& name) { fName = name; }

  G4double GetZ() const { return fZeff; }
  G4int GetZasInt() const { return fZ; }
  G4double GetN() const { return fNeff; }
  G4double GetA() const { return fAeff; }
  G4bool GetNaturalAbundanceFlag() const { return fNaturalAbundance; }
  void SetNaturalAbundanceFlag(G4bool val) { fNaturalAbundance = val; }

  // Coulomb correction f(Z) of the pair and bremsstrahlung cross sections.
  G4double GetfCoulomb() const { return fCoulomb; }
  // Tsai's 1/X0 per atom and unit number density: 1/X0 = sum_i n_i GetfRadTsai().
  G4double GetfRadTsai() const { return fRadTsai; }
  G4IonisParamElm* GetIonisation() const { return fIonisation.get(); }

  std::size_t GetNumberOfIsotopes() const { return fIsotopes.size(); }
  const G4Isotope* GetIsotope(G4int iso) const { return fIsotopes.at(iso); }
  const G4double* GetRelativeAbundanceVector() const { return fAbundances.data(); }

  static G4ElementTable* GetElementTable();
  static std::size_t GetNumberOfElements();
  std::size_t GetIndex() const { return fIndexInTable; }
  static G4Element* GetElement(const G4String& name, G4bool warning = true);

  friend std::ostream& operator<<(std::ostream&, const G4Element*);
  friend std::ostream& operator<<(std::ostream&, const G4Element&);
  friend std::ostream& operator<<(std::ostream&, const G4ElementTable&);

 private:
  void Register();
  void ComputeDerivedQuantities();
  void ComputeCoulombFactor();
  void ComputeLradTsaiFactor();

  G4String fName;
  G4String fSymbol;
  G4double fZeff = 0.;
  G4int fZ = 0;
  G4double fNeff = 0.;
  G4double fAeff = 0.;
  G4int fDeclaredIsotopes = 0;
  std::vector<const G4Isotope*> fIsotopes;
  std::vector<G4double> fAbundances;
  G4bool fNaturalAbundance = false;
  G4double fCoulomb = 0.;
  G4double fRadTsai = 0.;
  std::unique_ptr<G4IonisParamElm> fIonisation;
  std::size_t fIndexInTable = 0;
};

#endif
