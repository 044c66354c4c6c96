/*
 * Defines nu_e as a massless, neutral, stable lepton with encoding 12 and lepton number 1.
 * Definition hands a factory lambda to detail::DefinitionInstance.
 */
#include "G4NeutrinoE.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4NeutrinoE* G4NeutrinoE::theInstance = nullptr;

G4NeutrinoE::G4NeutrinoE()
    : G4ParticleDefinition("nu_e", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", 1, 0, 12,
                           true, 0.0, nullptr, false, "e") {}

G4NeutrinoE* G4NeutrinoE::Definition() {
  return detail::DefinitionInstance(theInstance, "nu_e", "G4NeutrinoE",
                                    [] { return new G4NeutrinoE(); });
}
