/*
 * Objects register with the state manager on construction, at the bottom if asked, and deregister
 * on destruction.
 */
#include "G4VStateDependent.hh"

#include "G4StateManager.hh"

G4VStateDependent::G4VStateDependent(G4bool bottom) {
  G4StateManager::GetStateManager()->RegisterDependent(this, bottom);
}

G4VStateDependent::~G4VStateDependent() {
  G4StateManager::GetStateManager()->DeregisterDependent(this);
}
