/*
 * Defines the electron antineutrino, massless and neutral in the lepton family with encoding -12.
 * Definition() returns the single instance, reusing any "anti_nu_e" already in the particle table.
 */
#include "G4AntiNeutrinoE.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4AntiNeutrinoE* G4AntiNeutrinoE::theInstance = nullptr;

G4AntiNeutrinoE::G4AntiNeutrinoE()
    : G4ParticleDefinition("anti_nu_e", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", -1,
                           0, -12, true, 0.0, nullptr, false, "e") {}

G4AntiNeutrinoE* G4AntiNeutrinoE::Definition() {
  return detail::DefinitionInstance(theInstance, "anti_nu_e", "G4AntiNeutrinoE",
                                    [] { return new G4AntiNeutrinoE(); });
}
