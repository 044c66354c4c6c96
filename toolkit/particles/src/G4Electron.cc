/*
 * Defines the electron (encoding 11) as a stable lepton whose magnetic moment is minus
 * one-plus-anomaly magnetons of the electron mass, passed straight to G4ParticleDefinition.
 * Definition hands a factory lambda to detail::DefinitionInstance.
 */
#include "G4Electron.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Electron* G4Electron::theInstance = nullptr;

G4Electron::G4Electron()
    : G4ParticleDefinition("e-", pdg::kElectronMass, 0.0 * MeV, -1. * eplus, 1, 0, 0, 0, 0, 0,
                           "lepton", 1, 0, 11, true, -1.0, nullptr, false, "e", 0,
                           -(1.0 + pdg::kElectronAnomaly) * pdg::Magneton(pdg::kElectronMass)) {}

G4Electron* G4Electron::Definition() {
  return detail::DefinitionInstance(theInstance, "e-", "G4Electron",
                                    [] { return new G4Electron(); });
}
