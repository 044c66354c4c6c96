/*
 * Defines nu_h as a single shared particle: a neutral 60 MeV lepton with a 0.01 ns lifetime that
 * decays only to nu_mu and gamma by phase space. Definition creates it and its decay table on the
 * first call and returns the same object afterwards; MassiveNuDefinition and MassiveNu just
 * forward to it.
 */
#include "G4MassiveNu.hh"

#include "G4DecayTable.hh"
#include "G4Exception.hh"
#include "G4ParticleTable.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4SystemOfUnits.hh"

G4MassiveNu* G4MassiveNu::theInstance = nullptr;

G4MassiveNu::G4MassiveNu()
    : G4ParticleDefinition("nu_h", 60.0 * MeV, 0.0 * MeV, 0.0, 1, 0, 0, 0, 0, 0, "lepton", -1, 0,
                           -14, false, 0.01 * ns, nullptr, false, "mu", 0, 0.0) {}

G4MassiveNu* G4MassiveNu::Definition() {
  if (theInstance != nullptr) return theInstance;
  // Only this class makes "nu_h", so one found in the table was made by someone else and is
  // not a G4MassiveNu.
  if (G4ParticleTable::GetParticleTable()->FindParticle("nu_h") != nullptr) {
    G4Exception("G4MassiveNu::Definition()", "MassiveNu001", FatalException,
                "a particle named nu_h is already defined by another class");
    // Reached only if the fatal exception is handled and the run goes on; the caller then gets
    // null.
    return nullptr;
  }
  auto* particle = new G4MassiveNu();
  auto* table = new G4DecayTable();
  table->Insert(new G4PhaseSpaceDecayChannel("nu_h", 1.0, 2, "nu_mu", "gamma"));
  particle->SetDecayTable(table);
  theInstance = particle;
  return theInstance;
}

G4MassiveNu* G4MassiveNu::MassiveNuDefinition() {
  return Definition();
}

G4MassiveNu* G4MassiveNu::MassiveNu() {
  return Definition();
}
