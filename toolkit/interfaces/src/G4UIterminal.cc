/*
 * Runs the terminal loop: each line from the shell goes through ApplyShellCommand. SessionStart
 * accepts "exit", while PauseSessionStart refuses it and waits for "continue". The terminal
 * registers itself with the UI manager as session and output destination, and withdraws only if it
 * is still registered.
 */
#include "G4UIterminal.hh"

#include <iostream>
#include <limits>

#include "G4UIcsh.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"

G4UIterminal::G4UIterminal(G4VUIshell* aShell, G4bool)
    : shell(aShell != nullptr ? aShell : new G4UIcsh) {
  G4UImanager* ui = G4UImanager::GetUIpointer();
  ui->SetSession(this);
  ui->SetCoutDestination(this);
}

G4UIterminal::~G4UIterminal() {
  if (G4UImanager* ui = G4UImanager::GetUIpointer()) {
    // If another session has replaced this one, that session is left in place.
    if (ui->GetSession() == this) {
      ui->SetSession(nullptr);
      ui->SetCoutDestination(nullptr);
    }
  }
}

G4UIsession* G4UIterminal::SessionStart() {
  G4bool exitSession = false;
  // exitPause starts true so that "exit" is honoured at the top level.
  G4bool exitPause = true;
  while (!exitSession) {
    // Refreshed before each prompt so that a %/ in the prompt shows the directory after a cd.
    shell->SetCurrentDirectory(GetCurrentWorkingDirectory());
    ApplyShellCommand(shell->GetCommandLineString(), exitSession, exitPause);
  }
  G4cout << G4endl;
  return nullptr;
}

void G4UIterminal::PauseSessionStart(const G4String& msg) {
  G4bool exitSession = false;
  G4bool exitPause = false;
  while (!exitPause) {
    shell->SetCurrentDirectory(GetCurrentWorkingDirectory());
    const G4String line = shell->GetCommandLineString(msg);
    // The end of the input leaves the pause rather than reading on forever.
    if (line == "exit" && !G4cin.good()) break;
    ApplyShellCommand(line, exitSession, exitPause);
  }
}

void G4UIterminal::ExecuteCommand(const G4String& aCommand) {
  // Lines shorter than two characters, such as a lone "/", are dropped.
  if (aCommand.length() < 2) return;
  // The UI manager prints the reason of a refusal.
  G4UImanager::GetUIpointer()->ApplyCommand(aCommand);
}

G4bool G4UIterminal::GetHelpChoice(G4int& aInt) {
  G4cin >> aInt;
  if (G4cin.good()) return true;
  // On a non-number, the fail state is cleared and the rest of the line is discarded so the next
  // read starts fresh. At end of input the stream stays failed so the caller can see it.
  if (!G4cin.eof()) {
    G4cin.clear();
    G4cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return false;
}

void G4UIterminal::ExitHelp() const {
  G4cout << "Exit from HELP." << G4endl << G4endl;
  // Drops the rest of the last number's line, so the next command read does not get it as an empty
  // line.
  if (G4cin.good()) G4cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

G4int G4UIterminal::ReceiveG4cout(const G4String& aString) {
  std::cout << aString << std::flush;
  return 0;
}

G4int G4UIterminal::ReceiveG4cerr(const G4String& aString) {
  std::cerr << aString << std::flush;
  return 0;
}
