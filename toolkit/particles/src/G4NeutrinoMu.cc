/*
 * Defines nu_mu as a massless, neutral, stable lepton with encoding 14 and lepton number 1.
 * Definition passes a factory lambda to detail::DefinitionInstance.
 */
#include "G4NeutrinoMu.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4NeutrinoMu* G4NeutrinoMu::theInstance = nullptr;

G4NeutrinoMu::G4NeutrinoMu()
    : G4ParticleDefinition("nu_mu", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", 1, 0, 14,
                           true, 0.0, nullptr, false, "mu") {}

G4NeutrinoMu* G4NeutrinoMu::Definition() {
  return detail::DefinitionInstance(theInstance, "nu_mu", "G4NeutrinoMu",
                                    [] { return new G4NeutrinoMu(); });
}
