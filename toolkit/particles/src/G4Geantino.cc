/*
 * Defines the geantino as massless, neutral and stable with encoding 0. A G4DynamicParticle
 * carrying it therefore falls back to its own stored code in GetPDGcode.
 */
#include "G4Geantino.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4Geantino* G4Geantino::theInstance = nullptr;

G4Geantino::G4Geantino()
    : G4ParticleDefinition("geantino", 0.0 * MeV, 0.0 * MeV, 0.0, 0, 0, 0, 0, 0, 0, "geantino", 0,
                           0, 0, true, 0.0, nullptr, false, "geantino") {}

G4Geantino* G4Geantino::Definition() {
  return detail::DefinitionInstance(theInstance, "geantino", "G4Geantino",
                                    [] { return new G4Geantino(); });
}
