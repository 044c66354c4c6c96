// Compton scattering cross sections. Per free electron the Klein-Nishina formula (O. Klein and
// Y. Nishina, Z. Phys. 52 (1929) 853), in closed form, or by its expansion in k = E / m c^2,
//   sigma / sigma_Thomson = 1 - 2k + 26k^2/5 - 133k^3/10 + 1144k^4/35,
// below k = 0.01 where the closed form cancels. Per atom the Klein-Nishina differential cross
// section weighted with the incoherent scattering function S(q, Z), integrated numerically, times
// the radiative correction that XCOM includes (Mork, Phys. Rev. A 4 (1971) 917: 1 below 2 MeV,
// 1.0095 at 100 MeV, 1.047 above 1.5 GeV; fitted to XCOM by
// data/em/fit_compton_radiative_correction.py). The final state is Klein-Nishina's.
#ifndef detail_ComptonCrossSection_hh
#define detail_ComptonCrossSection_hh

#include "detail/ComptonScatteringFunction.hh"
#include "globals.hh"

namespace detail {

G4double KleinNishinaPerElectron(G4double photonEnergy);

// d sigma / d cos(theta) per free electron.
G4double KleinNishinaDifferential(G4double photonEnergy, G4double cosTheta);

// The factor by which radiative corrections raise the Compton cross section.
G4double ComptonRadiativeCorrection(G4double photonEnergy);

// Per atom: Z sigma_KN less the binding suppression of every shell of S(q, Z), corrected.
G4double ComptonCrossSectionPerAtom(const ComptonScatteringFunction& function,
                                    G4double photonEnergy);

}  // namespace detail

#endif
