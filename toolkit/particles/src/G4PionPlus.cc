/*
 * Defines the pi+ species from the shared particle data. iIsospin 2 and iIsospinZ +2 give isospin
 * 1 with third component +1, and spin is 0.
 */
#include "G4PionPlus.hh"

#include "G4DecayTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4PionPlus* G4PionPlus::theInstance = nullptr;

G4PionPlus::G4PionPlus()
    : G4ParticleDefinition("pi+", pdg::kChargedPionMass,
                           pdg::WidthFromLifetime(pdg::kChargedPionLifetime), +1. * eplus, 0, -1, 0,
                           2, +2, -1, "meson", 0, 0, 211, false, pdg::kChargedPionLifetime, nullptr,
                           false, "pi") {
  // Channels store only daughter names, which are resolved against the particle table when
  // daughters are filled. The mu+, e+ and neutrinos need not exist yet.
  auto* table = new G4DecayTable();
  table->Insert(new G4PhaseSpaceDecayChannel("pi+", pdg::kPionToMuonNeutrinoBR, 2, "mu+", "nu_mu"));
  table->Insert(
      new G4PhaseSpaceDecayChannel("pi+", pdg::kPionToElectronNeutrinoBR, 2, "e+", "nu_e"));
  SetDecayTable(table);
}

G4PionPlus* G4PionPlus::Definition() {
  return detail::DefinitionInstance(theInstance, "pi+", "G4PionPlus",
                                    [] { return new G4PionPlus(); });
}
