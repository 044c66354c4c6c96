/*
 * Defines the pi- species from the shared particle data. iIsospin 2 and iIsospinZ -2 give isospin
 * 1 with third component -1, and spin is 0.
 */
#include "G4PionMinus.hh"

#include "G4DecayTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4PionMinus* G4PionMinus::theInstance = nullptr;

G4PionMinus::G4PionMinus()
    : G4ParticleDefinition("pi-", pdg::kChargedPionMass,
                           pdg::WidthFromLifetime(pdg::kChargedPionLifetime), -1. * eplus, 0, -1, 0,
                           2, -2, -1, "meson", 0, 0, -211, false, pdg::kChargedPionLifetime,
                           nullptr, false, "pi") {
  // Channels store only daughter names, which are looked up in the particle table later when
  // daughters are filled. The muon and neutrinos need only exist by then.
  auto* table = new G4DecayTable();
  table->Insert(
      new G4PhaseSpaceDecayChannel("pi-", pdg::kPionToMuonNeutrinoBR, 2, "mu-", "anti_nu_mu"));
  table->Insert(
      new G4PhaseSpaceDecayChannel("pi-", pdg::kPionToElectronNeutrinoBR, 2, "e-", "anti_nu_e"));
  SetDecayTable(table);
}

G4PionMinus* G4PionMinus::Definition() {
  return detail::DefinitionInstance(theInstance, "pi-", "G4PionMinus",
                                    [] { return new G4PionMinus(); });
}
