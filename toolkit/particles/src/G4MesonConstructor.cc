/*
 * Constructs the three pion definitions: positive, negative and neutral.
 */
#include "G4MesonConstructor.hh"

#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4PionZero.hh"

void G4MesonConstructor::ConstructParticle() {
  G4PionPlus::PionPlusDefinition();
  G4PionMinus::PionMinusDefinition();
  G4PionZero::PionZeroDefinition();
}
