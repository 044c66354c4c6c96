/*
 * Defines the neutral pion, with a single two-photon decay channel.
 */
#include "G4PionZero.hh"

#include "G4DecayTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4PionZero* G4PionZero::theInstance = nullptr;

// With iConjugation +1, the base constructor keeps code 111 as the anti code unless a nonzero
// anti_encoding arrives, making pi0 its own anti-particle.
G4PionZero::G4PionZero()
    : G4ParticleDefinition("pi0", pdg::kNeutralPionMass,
                           pdg::WidthFromLifetime(pdg::kNeutralPionLifetime), 0.0, 0, -1, +1, 2, 0,
                           -1, "meson", 0, 0, 111, false, pdg::kNeutralPionLifetime, nullptr, false,
                           "pi") {
  auto* table = new G4DecayTable();
  table->Insert(
      new G4PhaseSpaceDecayChannel("pi0", pdg::kNeutralPionToTwoGammaBR, 2, "gamma", "gamma"));
  SetDecayTable(table);
}

G4PionZero* G4PionZero::Definition() {
  return detail::DefinitionInstance(theInstance, "pi0", "G4PionZero",
                                    [] { return new G4PionZero(); });
}
