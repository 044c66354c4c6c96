/*
 * Defines mu+ with encoding -13, lepton number -1 and a width derived from its lifetime. It is
 * marked unstable, with a magnetic moment of one-plus-anomaly muon magnetons.
 */
#include "G4MuonPlus.hh"

#include "G4DecayTable.hh"
#include "G4MuonDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4MuonPlus* G4MuonPlus::theInstance = nullptr;

G4MuonPlus::G4MuonPlus()
    : G4ParticleDefinition("mu+", pdg::kMuonMass, pdg::WidthFromLifetime(pdg::kMuonLifetime),
                           +1. * eplus, 1, 0, 0, 0, 0, 0, "lepton", -1, 0, -13, false,
                           pdg::kMuonLifetime, nullptr, false, "mu", 0,
                           (1.0 + pdg::kMuonAnomaly) * pdg::Magneton(pdg::kMuonMass)) {
  // The decay table holds one muon decay channel with branching ratio 1.00 and is given to the
  // definition through SetDecayTable.
  auto* table = new G4DecayTable();
  table->Insert(new G4MuonDecayChannel("mu+", 1.00));
  SetDecayTable(table);
}

G4MuonPlus* G4MuonPlus::Definition() {
  return detail::DefinitionInstance(theInstance, "mu+", "G4MuonPlus",
                                    [] { return new G4MuonPlus(); });
}
