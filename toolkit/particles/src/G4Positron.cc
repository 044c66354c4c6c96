/*
 * Defines the e+ species as a stable lepton with lepton number -1, zero width and a lifetime of
 * -1.0. Its magnetic moment is (1 + electron anomaly) times the magneton of the electron mass.
 */
#include "G4Positron.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Positron* G4Positron::theInstance = nullptr;

G4Positron::G4Positron()
    : G4ParticleDefinition("e+", pdg::kElectronMass, 0.0 * MeV, +1. * eplus, 1, 0, 0, 0, 0, 0,
                           "lepton", -1, 0, -11, true, -1.0, nullptr, false, "e", 0,
                           (1.0 + pdg::kElectronAnomaly) * pdg::Magneton(pdg::kElectronMass)) {}

G4Positron* G4Positron::Definition() {
  return detail::DefinitionInstance(theInstance, "e+", "G4Positron",
                                    [] { return new G4Positron(); });
}
