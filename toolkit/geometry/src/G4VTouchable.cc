/*
 * Default touchable behaviour. The volume, solid, replica-number, history-walking and update
 * methods report a fatal exception, while history depth and history return 0 and null.
 */
#include "G4VTouchable.hh"

namespace {
// The method name serves both as the exception origin and inside the message.
void NotImplemented(const char* method) {
  G4ExceptionDescription ed;
  ed << "This touchable does not implement " << method << ".";
  G4Exception(method, "GeomMgt0001", FatalException, ed);
}
}  // namespace

G4VPhysicalVolume* G4VTouchable::GetVolume(G4int) const {
  NotImplemented("G4VTouchable::GetVolume()");
  return nullptr;
}

G4VSolid* G4VTouchable::GetSolid(G4int) const {
  NotImplemented("G4VTouchable::GetSolid()");
  return nullptr;
}

G4int G4VTouchable::GetReplicaNumber(G4int) const {
  NotImplemented("G4VTouchable::GetReplicaNumber()");
  return 0;
}

G4int G4VTouchable::GetHistoryDepth() const {
  return 0;
}

G4int G4VTouchable::MoveUpHistory(G4int) {
  NotImplemented("G4VTouchable::MoveUpHistory()");
  return 0;
}

void G4VTouchable::UpdateYourself(G4VPhysicalVolume*, const G4NavigationHistory*) {
  NotImplemented("G4VTouchable::UpdateYourself()");
}

const G4NavigationHistory* G4VTouchable::GetHistory() const {
  return nullptr;
}
