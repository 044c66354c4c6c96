/*
 * The run owns the events handed to StoreEvent and deletes them when it is destroyed.
 */
#include "G4Run.hh"

#include "G4Event.hh"

G4Run::~G4Run() {
  for (const G4Event* event : eventVector) delete event;
}

void G4Run::StoreEvent(G4Event* evt) {
  eventVector.push_back(evt);
}
