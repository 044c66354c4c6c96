/*
 * Converts positron range cuts to energy using detail::ElectronStoppingPower with the positron
 * tag, per Z and energy.
 */
#include "G4RToEConvForPositron.hh"

#include "G4Positron.hh"
#include "detail/ElectronStoppingPower.hh"

G4RToEConvForPositron::G4RToEConvForPositron() {
  theParticle = G4Positron::Positron();
}

G4double G4RToEConvForPositron::ComputeValue(const G4int Z, const G4double kinEnergy) {
  return detail::ElectronStoppingPower(detail::Lepton::positron, Z, kinEnergy);
}
