#include "detail/ElectronStoppingPower.hh"

#include <cmath>

#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

G4double ElectronStoppingPower(Lepton lepton, G4int Z, G4double kineticEnergy) {
  const G4double tau = kineticEnergy / electron_mass_c2;
  const G4double beta2 = tau * (tau + 2.) / ((tau + 1.) * (tau + 1.));
  const G4double ionisation =
      G4NistManager::Instance()->GetMeanIonisationEnergy(Z) / electron_mass_c2;
  // The Bethe formula turns negative far below I; the range there is negligible anyway.
  const G4double collision = std::max(
      twopi_mc2_rcl2 * Z / beta2 * BergerSeltzerStoppingNumber(lepton, tau, tau, ionisation), 0.);
  // Radiative over collision loss ~ T Z / 800 MeV (within about 10% of ESTAR from 1 to 100 MeV).
  return collision * (1. + kineticEnergy * Z / (800. * MeV));
}

}  // namespace detail
