/*
 * Ensures the geantino, charged geantino and gamma definitions exist, in that order, through their
 * Definition() aliases.
 */
#include "G4BosonConstructor.hh"

#include "G4ChargedGeantino.hh"
#include "G4Gamma.hh"
#include "G4Geantino.hh"

void G4BosonConstructor::ConstructParticle() {
  G4Geantino::GeantinoDefinition();
  G4ChargedGeantino::ChargedGeantinoDefinition();
  G4Gamma::GammaDefinition();
}
