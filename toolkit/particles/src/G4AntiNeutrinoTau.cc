/*
 * Defines the tau antineutrino, massless and neutral in the lepton family with encoding -16.
 * Definition() returns the single instance, reusing any "anti_nu_tau" already in the particle
 * table.
 */
#include "G4AntiNeutrinoTau.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4AntiNeutrinoTau* G4AntiNeutrinoTau::theInstance = nullptr;

G4AntiNeutrinoTau::G4AntiNeutrinoTau()
    : G4ParticleDefinition("anti_nu_tau", 0.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", -1,
                           0, -16, true, 0.0, nullptr, false, "tau") {}

G4AntiNeutrinoTau* G4AntiNeutrinoTau::Definition() {
  return detail::DefinitionInstance(theInstance, "anti_nu_tau", "G4AntiNeutrinoTau",
                                    [] { return new G4AntiNeutrinoTau(); });
}
