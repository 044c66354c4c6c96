/*
 * Base of the objects that own commands. The constructor normalises a directory path and creates a
 * G4UIdirectory for it, unless the command tree already holds one with guidance. The destructor
 * deletes the directory it created. Derived messengers answer command calls through
 * GetCurrentValue and SetNewValue, whose base versions do nothing. The conversion helpers move
 * between parameter text and values through G4UIcommand.
 */
#include "G4UImessenger.hh"

#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UImanager.hh"

G4UImessenger::G4UImessenger(const G4String& path, const G4String& dsc,
                             G4bool commandsToBeBroadcasted) {
  CreateDirectory(path, dsc, commandsToBeBroadcasted);
}

G4UImessenger::~G4UImessenger() {
  // The messenger owns the directory that CreateDirectory made.
  delete baseDir;
}

G4String G4UImessenger::GetCurrentValue(G4UIcommand*) {
  return G4String();
}

void G4UImessenger::SetNewValue(G4UIcommand*, G4String) {}

// Each conversion helper only forwards to the matching G4UIcommand conversion, so it gives the
// same text and values as the command system itself.
G4String G4UImessenger::ItoS(G4int i) {
  return G4UIcommand::ConvertToString(i);
}
G4String G4UImessenger::LtoS(G4long l) {
  return G4UIcommand::ConvertToString(l);
}
G4String G4UImessenger::DtoS(G4double a) {
  return G4UIcommand::ConvertToString(a);
}
G4String G4UImessenger::BtoS(G4bool b) {
  return G4UIcommand::ConvertToString(b);
}
G4int G4UImessenger::StoI(const G4String& s) {
  return G4UIcommand::ConvertToInt(s);
}
G4long G4UImessenger::StoL(const G4String& s) {
  return G4UIcommand::ConvertToLongInt(s);
}
G4double G4UImessenger::StoD(const G4String& s) {
  return G4UIcommand::ConvertToDouble(s);
}
G4bool G4UImessenger::StoB(const G4String& s) {
  return G4UIcommand::ConvertToBool(s);
}

void G4UImessenger::AddUIcommand(G4UIcommand* newCommand) {
  G4UImanager::GetUIpointer()->AddNewCommand(newCommand);
}

void G4UImessenger::CreateDirectory(const G4String& path, const G4String& dsc,
                                    G4bool commandsToBeBroadcasted) {
  baseDirName = path;
  // The path gets a leading and a trailing slash: "run" becomes "run/" and then "/run/". An empty
  // path becomes "/", so the index on the next line is always in range.
  if (baseDirName.empty() || baseDirName.back() != '/') baseDirName += "/";
  if (baseDirName[0] != '/') baseDirName = "/" + baseDirName;
  // A directory that exists already (made by another messenger) is shared, not made again.
  G4UIcommandTree* existing = G4UImanager::GetUIpointer()->GetTree()->FindCommandTree(baseDirName);
  // A found tree without guidance does not count, and a directory is still made for that path.
  if (existing != nullptr && existing->GetGuidance() != nullptr) return;
  baseDir = new G4UIdirectory(baseDirName, commandsToBeBroadcasted);
  baseDir->SetGuidance(dsc);
}
