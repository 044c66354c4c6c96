/*
 * Defines He3 as a G4Ions with encoding 1000020030, which G4Ions decodes to Z = 2 and A = 3. The
 * magnetic moment is set afterwards, in magnetons of the proton mass, because G4Ions takes none.
 */
#include "G4He3.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4He3* G4He3::theInstance = nullptr;

G4He3::G4He3()
    : G4Ions("He3", pdg::kHelion3Mass, 0.0 * MeV, 2 * eplus, 1, +1, 0, 0, 0, 0, "nucleus", 0, 3,
             1000020030, true, -1.0, nullptr, false, "static") {
  SetPDGMagneticMoment(pdg::kHelion3MagneticMoment * pdg::Magneton(pdg::kProtonMass));
}

G4He3* G4He3::Definition() {
  return detail::DefinitionInstance(theInstance, "He3", "G4He3", [] { return new G4He3(); });
}
