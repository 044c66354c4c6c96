/*
 * Sets up the one available session, a G4UIterminal reading through a G4UIcsh, and forwards the
 * prompt and colour settings to that shell.
 */
#include "G4UIExecutive.hh"

#include "G4UIcsh.hh"
#include "G4UIterminal.hh"
#include "G4ios.hh"

G4UIExecutive::G4UIExecutive(G4int, char**, const G4String& type)
    : shell(new G4UIcsh), session(new G4UIterminal(shell)) {
  if (!type.empty() && type != "tcsh" && type != "csh" && type != "terminal") {
    G4cout << "G4UIExecutive: the session type <" << type
           << "> is not available; a terminal session is started." << G4endl;
  }
}

G4UIExecutive::~G4UIExecutive() {
  // Deleting the terminal also deletes the shell it owns.
  delete session;
}

G4UIsession* G4UIExecutive::GetSession() const {
  return session;
}

void G4UIExecutive::SessionStart() {
  if (verbose) G4cout << "Available UI session types: [ tcsh, csh ]" << G4endl;
  session->SessionStart();
}

void G4UIExecutive::SetPrompt(const G4String& prompt) {
  shell->SetPrompt(prompt);
}

void G4UIExecutive::SetLsColor(TermColorIndex dirColor, TermColorIndex cmdColor) {
  shell->SetLsColor(dirColor, cmdColor);
}
