/*
 * Defines GenericIon as a G4Ions with the proton mass and encoding 0. The G4Ions constructor
 * therefore derives Z = 1 from its +1 charge and A = 1 from its baryon number.
 */
#include "G4GenericIon.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

G4GenericIon* G4GenericIon::theInstance = nullptr;

G4GenericIon::G4GenericIon()
    : G4Ions("GenericIon", detail::pdg2024::kProtonMass, 0.0 * MeV, +1.0 * eplus, 1, +1, 0, 1, +1,
             0, "nucleus", 0, +1, 0, true, -1.0, nullptr, false, "generic") {}

G4GenericIon* G4GenericIon::Definition() {
  return detail::DefinitionInstance(theInstance, "GenericIon", "G4GenericIon",
                                    [] { return new G4GenericIon(); });
}
