/*
 * Clears the recorder's current event when each event starts and stores it when the event ends.
 */
#include "SlabEventAction.hh"

#include "SlabRecorder.hh"

void SlabEventAction::BeginOfEventAction(const G4Event*) {
  fRecorder->BeginEvent();
}

void SlabEventAction::EndOfEventAction(const G4Event*) {
  fRecorder->EndEvent();
}
