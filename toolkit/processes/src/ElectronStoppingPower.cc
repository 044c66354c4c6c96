#include "detail/ElectronStoppingPower.hh"

#include <cmath>

#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

G4double ElectronStoppingPower(Lepton lepton, G4int Z, G4double kineticEnergy) {
  const G4double tau = kineticEnergy / electron_mass_c2;
  const G4double gamma = tau + 1.;
  const G4double beta2 = tau * (tau + 2.) / (gamma * gamma);
  G4NistManager* nist = G4NistManager::Instance();
  const G4double ionisation = nist->GetMeanIonisationEnergy(Z) / electron_mass_c2;
  G4double f;
  if (lepton == Lepton::electron) {
    f = 1. - beta2 + (tau * tau / 8. - (2. * tau + 1.) * std::log(2.)) / (gamma * gamma);
  } else {
    const G4double y = 1. / (tau + 2.);
    f = 2. * std::log(2.) - beta2 / 12. * (23. + 14. * y + 10. * y * y + 4. * y * y * y);
  }
  const G4double logTerm = std::log(tau * tau * (tau + 2.) / (2. * ionisation * ionisation));
  // The Bethe formula turns negative far below I; the range there is negligible anyway.
  const G4double collision = std::max(twopi_mc2_rcl2 * Z / beta2 * (logTerm + f), 0.);
  // Radiative over collision loss ~ T Z / 800 MeV (within about 10% of ESTAR from 1 to 100 MeV).
  return collision * (1. + kineticEnergy * Z / (800. * MeV));
}

}  // namespace detail
