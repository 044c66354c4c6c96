/*
 * Converts electron range cuts to energy using detail::ElectronStoppingPower for each element Z
 * and kinetic energy.
 */
#include "G4RToEConvForElectron.hh"

#include "G4Electron.hh"
#include "detail/ElectronStoppingPower.hh"

G4RToEConvForElectron::G4RToEConvForElectron() {
  theParticle = G4Electron::Electron();
}

G4double G4RToEConvForElectron::ComputeValue(const G4int Z, const G4double kinEnergy) {
  return detail::ElectronStoppingPower(detail::Lepton::electron, Z, kinEnergy);
}
