/*
 * Resets the final state to no secondaries, direction +z, zero energies and alive.
 */
#include "G4HadFinalState.hh"

void G4HadFinalState::Clear() {
  theSecs.clear();
  theDirection.set(0., 0., 1.);
  theEnergy = 0.0;
  theEDep = 0.0;
  theStat = isAlive;
}
