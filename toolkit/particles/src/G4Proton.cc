/*
 * Defines the stable proton with baryon number +1. The doubled arguments 1 and +1 give isospin 1/2
 * with third component +1/2, and the magnetic moment is a multiple of the proton-mass magneton.
 */
#include "G4Proton.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Proton* G4Proton::theInstance = nullptr;

G4Proton::G4Proton()
    : G4ParticleDefinition("proton", pdg::kProtonMass, 0.0 * MeV, +1. * eplus, 1, +1, 0, 1, +1, 0,
                           "baryon", 0, +1, 2212, true, -1.0, nullptr, false, "nucleon", 0,
                           pdg::kProtonMagneticMoment * pdg::Magneton(pdg::kProtonMass)) {}

G4Proton* G4Proton::Definition() {
  return detail::DefinitionInstance(theInstance, "proton", "G4Proton",
                                    [] { return new G4Proton(); });
}
