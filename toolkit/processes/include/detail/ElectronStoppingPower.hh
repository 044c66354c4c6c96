// ElectronStoppingPower: the stopping power of one element for electrons or positrons per atom
// per unit atom density, for the range-cut conversion. Collision part: Berger-Seltzer formula
// (ICRU Report 37 (1984), eqs. 2.4 and 2.5) with the element's mean excitation energy (NIST)
// and no density effect; radiative part: T/X0 per atom with Tsai's radiation length.
#ifndef detail_ElectronStoppingPower_hh
#define detail_ElectronStoppingPower_hh

#include "globals.hh"

namespace detail {

enum class Lepton { electron, positron };

G4double ElectronStoppingPower(Lepton lepton, G4int Z, G4double kineticEnergy);

}  // namespace detail

#endif
