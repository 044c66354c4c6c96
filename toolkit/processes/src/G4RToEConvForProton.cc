/*
 * Converts a proton range cut to energy linearly, ignoring the material: 0.7 mm gives 70 keV.
 */
#include "G4RToEConvForProton.hh"

#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"

G4RToEConvForProton::G4RToEConvForProton() {
  theParticle = G4Proton::Proton();
}

G4double G4RToEConvForProton::Convert(const G4double rangeCut, const G4Material*) {
  return rangeCut * 100. * keV / mm;
}
