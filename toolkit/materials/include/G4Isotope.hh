// A nuclide as materials use it: Z, number of nucleons N and molar mass A. When A is not
// given it is estimated from the nuclear mass: Z proton and N - Z neutron masses less the
// binding energy of the Bethe-Weizsaecker formula (coefficients of J. W. Rohlf, Modern
// Physics, 1994), plus the electrons; within 0.2 % for stable nuclides (0.02 % from carbon on).

#ifndef G4Isotope_hh
#define G4Isotope_hh

#include <iosfwd>
#include <vector>

#include "globals.hh"

class G4Isotope;
using G4IsotopeTable = std::vector<G4Isotope*>;

class G4Isotope {
 public:
  G4Isotope(const G4String& name, G4int z, G4int n, G4double a = 0., G4int mlevel = 0);
  ~G4Isotope();

  G4Isotope(const G4Isotope&) = delete;
  G4Isotope& operator=(const G4Isotope&) = delete;

  const G4String& GetName() const { return fName; }
  void SetName(const G4String& name) { fName = name; }
  G4int GetZ() const { return fZ; }
  G4int GetN() const { return fN; }
  G4double GetA() const { return fA; }
  G4int Getm() const { return fm; }

  static G4IsotopeTable* GetIsotopeTable();
  static std::size_t GetNumberOfIsotopes();
  std::size_t GetIndex() const { return fIndexInTable; }
  static G4Isotope* GetIsotope(const G4String& name, G4bool warning = false);

  friend std::ostream& operator<<(std::ostream&, const G4Isotope*);
  friend std::ostream& operator<<(std::ostream&, const G4Isotope&);

 private:
  G4String fName;
  G4int fZ;
  G4int fN;
  G4double fA;
  G4int fm;
  std::size_t fIndexInTable;
};

#endif
