// ElectronStoppingPower: the stopping power of one element for electrons or positrons per atom
// per unit atom density, for the range-cut conversion. Collision part: the Berger-Seltzer
// stopping number of the ionisation models (detail/IonisationFormulas.hh) without cut, with the
// element's mean excitation energy (NIST) and no density effect; the radiative part as the
// ratio T Z / 800 MeV to the collision part.
#ifndef detail_ElectronStoppingPower_hh
#define detail_ElectronStoppingPower_hh

#include "detail/IonisationFormulas.hh"
#include "globals.hh"

namespace detail {

G4double ElectronStoppingPower(Lepton lepton, G4int Z, G4double kineticEnergy);

}  // namespace detail

#endif
