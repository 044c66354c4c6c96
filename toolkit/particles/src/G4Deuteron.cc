/*
 * Defines the deuteron as a G4Ions with encoding 1000010020, which the G4Ions constructor decodes
 * to Z = 1 and A = 2. The magnetic moment, in magnetons of the proton mass, is set in the body
 * because G4Ions takes no magnetic-moment argument.
 */
#include "G4Deuteron.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Deuteron* G4Deuteron::theInstance = nullptr;

G4Deuteron::G4Deuteron()
    : G4Ions("deuteron", pdg::kDeuteronMass, 0.0 * MeV, 1 * eplus, 2, +1, 0, 0, 0, 0, "nucleus", 0,
             2, 1000010020, true, -1.0, nullptr, false, "static") {
  SetPDGMagneticMoment(pdg::kDeuteronMagneticMoment * pdg::Magneton(pdg::kProtonMass));
}

G4Deuteron* G4Deuteron::Definition() {
  return detail::DefinitionInstance(theInstance, "deuteron", "G4Deuteron",
                                    [] { return new G4Deuteron(); });
}
