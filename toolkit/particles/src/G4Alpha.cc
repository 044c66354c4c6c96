/*
 * Defines the alpha particle as a G4Ions with the CODATA mass from detail::pdg2024 and charge +2
 * eplus. Definition() returns one shared instance through detail::DefinitionInstance.
 */
#include "G4Alpha.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Alpha* G4Alpha::theInstance = nullptr;

G4Alpha::G4Alpha()
    : G4Ions("alpha", pdg::kAlphaMass, 0.0 * MeV, 2 * eplus, 0, +1, 0, 0, 0, 0, "nucleus", 0, 4,
             1000020040, true, -1.0, nullptr, false, "static") {}

G4Alpha* G4Alpha::Definition() {
  return detail::DefinitionInstance(theInstance, "alpha", "G4Alpha", [] { return new G4Alpha(); });
}
