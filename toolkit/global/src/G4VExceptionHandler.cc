/*
 * A handler installs itself on construction and, on destruction, detaches only if it is still
 * installed, leaving a later handler in place.
 */
#include "G4VExceptionHandler.hh"

#include "G4StateManager.hh"

G4VExceptionHandler::G4VExceptionHandler() {
  G4StateManager::GetStateManager()->SetExceptionHandler(this);
}

G4VExceptionHandler::~G4VExceptionHandler() {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (stateManager->GetExceptionHandler() == this) stateManager->SetExceptionHandler(nullptr);
}
