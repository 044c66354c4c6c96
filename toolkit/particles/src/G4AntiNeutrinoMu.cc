/*
 * Defines the muon antineutrino, massless and neutral in the lepton family with encoding -14.
 * Definition() returns the single instance, reusing any "anti_nu_mu" already in the particle
 * table.
 */
#include "G4AntiNeutrinoMu.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4AntiNeutrinoMu* G4AntiNeutrinoMu::theInstance = nullptr;

G4AntiNeutrinoMu::G4AntiNeutrinoMu()
    : G4ParticleDefinition("anti_nu_mu", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", -1,
                           0, -14, true, 0.0, nullptr, false, "mu") {}

G4AntiNeutrinoMu* G4AntiNeutrinoMu::Definition() {
  return detail::DefinitionInstance(theInstance, "anti_nu_mu", "G4AntiNeutrinoMu",
                                    [] { return new G4AntiNeutrinoMu(); });
}
