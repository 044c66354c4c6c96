// What an application creates when it wants an interactive session:
//   auto* ui = new G4UIExecutive(argc, argv); ... ui->SessionStart(); delete ui;
// This toolkit has no graphical sessions, so it is always the terminal session; the menu and
// button calls of graphical sessions are accepted and do nothing.

#ifndef G4UIExecutive_hh
#define G4UIExecutive_hh

#include "G4String.hh"
#include "G4Types.hh"
#include "G4VUIshell.hh"

class G4UIsession;
class G4UIterminal;

class G4UIExecutive {
 public:
  G4UIExecutive(G4int argc, char** argv, const G4String& type = "");
  ~G4UIExecutive();

  G4UIExecutive(const G4UIExecutive&) = delete;
  G4UIExecutive& operator=(const G4UIExecutive&) = delete;

  G4UIsession* GetSession() const;
  G4bool IsGUI() const { return false; }
  void SessionStart();

  void SetPrompt(const G4String& prompt);
  void SetLsColor(TermColorIndex dirColor, TermColorIndex cmdColor);
  void SetVerbose(G4bool val) { verbose = val; }

  void AddMenu(const char*, const char*) {}
  void AddButton(const char*, const char*, const char*) {}
  void AddIcon(const char*, const char*, const char*, const char* = nullptr) {}

 private:
  G4VUIshell* shell;
  G4UIterminal* session;
  G4bool verbose = true;
};

#endif
