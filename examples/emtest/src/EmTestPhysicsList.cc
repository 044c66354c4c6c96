/*
 * Builds a physics list from the Geant4 standard electromagnetic physics and decay physics, with
 * all verbosity at 0.
 */
#include "EmTestPhysicsList.hh"

#include "G4DecayPhysics.hh"
#include "G4EmStandardPhysics.hh"

EmTestPhysicsList::EmTestPhysicsList() {
  SetVerboseLevel(0);
  RegisterPhysics(new G4EmStandardPhysics(0));
  RegisterPhysics(new G4DecayPhysics(0));
}
