// Compositions, densities and mean excitation energies of the compound NIST materials the
// toolkit builds by name (FindOrBuildMaterial("G4_...")). Compositions and densities: NIST
// ESTAR/PSTAR material composition tables; mean excitation energies: ICRU Report 37 (1984) as
// listed there. G4_Galactic follows Geant4: hydrogen at the universe's mean density, 2.73 K.

#ifndef detail_NistMaterialData_hh
#define detail_NistMaterialData_hh

#include <utility>
#include <vector>

#include "G4Material.hh"

namespace detail {

struct NistMaterialRecord {
  const char* name;
  double density;         // g/cm3
  double meanExcitation;  // eV; 0: from the elements by Bragg's rule
  G4State state;
  bool byAtomCount;  // components give atoms per molecule, otherwise mass fractions
  std::vector<std::pair<int, double>> components;  // (Z, atoms or mass fraction)
  double temperature = 0;                          // kelvin; 0 means the toolkit's NTP temperature
  double pressure = 0;                             // atmosphere; 0 means one atmosphere
};

const std::vector<NistMaterialRecord>& NistCompoundMaterials();

}  // namespace detail

#endif
