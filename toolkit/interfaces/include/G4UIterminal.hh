// The interactive terminal session: reads command lines through its shell (G4UIcsh by
// default) from G4cin until "exit" or the end of the input, with the shell commands of
// G4VBasicShell. While it lives it is the UI manager's session and the destination of G4cout.

#ifndef G4UIterminal_hh
#define G4UIterminal_hh

#include <memory>

#include "G4VBasicShell.hh"
#include "G4VUIshell.hh"

class G4UIterminal : public G4VBasicShell {
 public:
  // The terminal owns the shell.
  explicit G4UIterminal(G4VUIshell* aShell = nullptr, G4bool qsig = true);
  ~G4UIterminal() override;

  G4UIsession* SessionStart() override;
  void PauseSessionStart(const G4String& msg) override;

  G4int ReceiveG4cout(const G4String& aString) override;
  G4int ReceiveG4cerr(const G4String& aString) override;

  void SetPrompt(const G4String& prompt) { shell->SetPrompt(prompt); }

 private:
  void ExecuteCommand(const G4String& aCommand) override;
  G4bool GetHelpChoice(G4int& aInt) override;
  void ExitHelp() const override;

  std::unique_ptr<G4VUIshell> shell;
};

#endif
