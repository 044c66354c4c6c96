/*
 * Constructs the five nucleus definitions, GenericIon first, each through its class's static
 * definition call.
 */
#include "G4IonConstructor.hh"

#include "G4Alpha.hh"
#include "G4Deuteron.hh"
#include "G4GenericIon.hh"
#include "G4He3.hh"
#include "G4Triton.hh"

void G4IonConstructor::ConstructParticle() {
  G4GenericIon::GenericIonDefinition();
  G4Deuteron::DeuteronDefinition();
  G4Triton::TritonDefinition();
  G4He3::He3Definition();
  G4Alpha::AlphaDefinition();
}
