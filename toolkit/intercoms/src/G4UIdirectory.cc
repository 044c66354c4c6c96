/*
 * Builds directory commands and makes sure each directory path ends in '/', the separator the
 * command tree splits paths on.
 */
#include "G4UIdirectory.hh"

namespace {
// "/run" becomes "/run/" with a warning, and an empty path becomes "/".
G4String DirectoryPath(const G4String& path) {
  if (!path.empty() && path.back() == '/') return path;
  G4ExceptionDescription ed;
  ed << "The directory path <" << path << "> must end with '/'; '/' is added.";
  G4Exception("G4UIdirectory::G4UIdirectory()", "UIdir0001", JustWarning, ed);
  return path + "/";
}
}  // namespace

G4UIdirectory::G4UIdirectory(const char* theCommandPath, G4bool commandsToBeBroadcasted)
    : G4UIdirectory(G4String(theCommandPath), commandsToBeBroadcasted) {}

G4UIdirectory::G4UIdirectory(const G4String& theCommandPath, G4bool commandsToBeBroadcasted) {
  SetToBeBroadcasted(commandsToBeBroadcasted);
  SetCommandType(CmdDirectory);
  G4UIcommandCommonConstructorCode(DirectoryPath(theCommandPath));
}
