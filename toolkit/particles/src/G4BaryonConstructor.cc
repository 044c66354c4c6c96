/*
 * Ensures the proton and neutron definitions exist by calling their Definition() aliases.
 */
#include "G4BaryonConstructor.hh"

#include "G4Neutron.hh"
#include "G4Proton.hh"

void G4BaryonConstructor::ConstructParticle() {
  G4Proton::ProtonDefinition();
  G4Neutron::NeutronDefinition();
}
