/*
 * Defines the charged geantino, a massless particle of charge +1 eplus in the geantino family with
 * encoding 0. Definition() returns the one instance through detail::DefinitionInstance, or reuses
 * a "chargedgeantino" already in the table.
 */
#include "G4ChargedGeantino.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"

G4ChargedGeantino* G4ChargedGeantino::theInstance = nullptr;

G4ChargedGeantino::G4ChargedGeantino()
    : G4ParticleDefinition("chargedgeantino", 0.0 * MeV, 0.0 * MeV, +1. * eplus, 0, 0, 0, 0, 0, 0,
                           "geantino", 0, 0, 0, true, 0.0, nullptr, false, "geantino") {}

G4ChargedGeantino* G4ChargedGeantino::Definition() {
  return detail::DefinitionInstance(theInstance, "chargedgeantino", "G4ChargedGeantino",
                                    [] { return new G4ChargedGeantino(); });
}
