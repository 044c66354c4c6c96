/*
 * Reads one prompted line from G4cin and joins continuation lines.
 */
#include "G4UIcsh.hh"

#include "G4ios.hh"

G4UIcsh::G4UIcsh(const G4String& prompt) : G4VUIshell(prompt) {}

G4String G4UIcsh::GetCommandLineString(const char* msg) {
  MakePrompt(msg);
  G4cout << promptString << std::flush;
  G4String line;
  if (!std::getline(G4cin, line)) return "exit";
  // "a_" followed by "b" reads as "ab". If the input ends during a continuation, the text read so
  // far is returned without the '_'.
  while (!line.empty() && line.back() == '_') {
    line.pop_back();
    G4String next;
    if (!std::getline(G4cin, next)) break;
    line += next;
  }
  return line;
}
