/*
 * Defines the triton as a stable "static" nucleus through the G4Ions base, with baryon number 3
 * and charge +1. Its magnetic moment is set after construction, in units of the proton-mass
 * magneton.
 */
#include "G4Triton.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Triton* G4Triton::theInstance = nullptr;

G4Triton::G4Triton()
    : G4Ions("triton", pdg::kTritonMass, 0.0 * MeV, 1 * eplus, 1, +1, 0, 0, 0, 0, "nucleus", 0, 3,
             1000010030, true, -1.0, nullptr, false, "static") {
  SetPDGMagneticMoment(pdg::kTritonMagneticMoment * pdg::Magneton(pdg::kProtonMass));
}

G4Triton* G4Triton::Definition() {
  return detail::DefinitionInstance(theInstance, "triton", "G4Triton",
                                    [] { return new G4Triton(); });
}
