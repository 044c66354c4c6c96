/*
 * Defines the photon as a massless, neutral, stable particle with encoding 22. The lambda in
 * Definition is the only place this file constructs it.
 */
#include "G4Gamma.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4Gamma* G4Gamma::theInstance = nullptr;

G4Gamma::G4Gamma()
    : G4ParticleDefinition("gamma", 0.0 * MeV, 0.0 * MeV, 0.0, 2, -1, -1, 0, 0, 0, "gamma", 0, 0,
                           22, true, 0.0, nullptr, false, "photon") {}

G4Gamma* G4Gamma::Definition() {
  return detail::DefinitionInstance(theInstance, "gamma", "G4Gamma", [] { return new G4Gamma(); });
}
