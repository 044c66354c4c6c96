/*
 * Defines nu_tau as a massless, neutral, stable lepton with encoding 16 and lepton number 1.
 * Definition gives detail::DefinitionInstance a lambda that constructs it.
 */
#include "G4NeutrinoTau.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4NeutrinoTau* G4NeutrinoTau::theInstance = nullptr;

G4NeutrinoTau::G4NeutrinoTau()
    : G4ParticleDefinition("nu_tau", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", 1, 0,
                           16, true, 0.0, nullptr, false, "tau") {}

G4NeutrinoTau* G4NeutrinoTau::Definition() {
  return detail::DefinitionInstance(theInstance, "nu_tau", "G4NeutrinoTau",
                                    [] { return new G4NeutrinoTau(); });
}
