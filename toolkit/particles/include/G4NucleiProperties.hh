// G4NucleiProperties: masses and binding energies of nuclei in their ground states. Nuclides
// of the AME 2020 atomic mass evaluation (Wang et al., Chin. Phys. C 45 (2021) 030003) take
// their measured (or evaluated) atomic mass less the electrons and their binding (Lunney,
// Pearson, Thibault, Rev. Mod. Phys. 75 (2003) 1021, eq. A4); others the Bethe-Weizsaecker
// formula with the coefficients of Rohlf, Modern Physics (1994), matched to the table.
#ifndef G4NucleiProperties_hh
#define G4NucleiProperties_hh

#include "globals.hh"

class G4NucleiProperties {
 public:
  G4NucleiProperties() = delete;

  // Mass of the bare nucleus (MeV); a non-positive A, Z < 0 or Z > A is fatal.
  static G4double GetNuclearMass(const G4double A, const G4double Z);
  static G4double GetNuclearMass(const G4int A, const G4int Z, const G4int L = 0);

  // True when the nuclide is in the mass table.
  static G4bool IsInStableTable(const G4double A, const G4double Z);
  static G4bool IsInStableTable(const G4int A, const G4int Z);

  // Atomic mass excess M_atom - A u and the nuclear binding energy Z m_p + N m_n - M (MeV).
  static G4double GetMassExcess(const G4int A, const G4int Z);
  static G4double GetBindingEnergy(const G4int A, const G4int Z);
  static G4double GetBindingEnergy(const G4double A, const G4double Z);
};

#endif
