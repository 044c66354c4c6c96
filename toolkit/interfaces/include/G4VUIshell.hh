// Base of the line readers of a terminal session: it holds the prompt, in which %s stands for
// the application state, %/ for the current command directory and %h for the history number
// (the default "%s> " shows "PreInit> ", "Idle> " ...), and reads one command line.

#ifndef G4VUIshell_hh
#define G4VUIshell_hh

#include "G4String.hh"
#include "G4Types.hh"

enum TermColorIndex { BLACK = 0, RED, GREEN, YELLOW, BLUE, PURPLE, CYAN, WHITE };

class G4VUIshell {
 public:
  explicit G4VUIshell(const G4String& prompt = "> ");
  virtual ~G4VUIshell() = default;

  void SetNColumn(G4int ncol) { nColumn = ncol; }
  void SetPrompt(const G4String& prompt) { promptSetting = prompt; }
  void SetCurrentDirectory(const G4String& ccd) { currentCommandDir = ccd; }
  virtual void SetLsColor(TermColorIndex dirColor, TermColorIndex cmdColor);

  // Reads one command line, after showing the prompt (with msg in place of the state, if
  // given); returns "exit" at the end of the input.
  virtual G4String GetCommandLineString(const char* msg = nullptr) = 0;
  virtual void ResetTerminal() {}

 protected:
  void MakePrompt(const char* msg = nullptr);

  G4String promptSetting;
  G4String promptString;
  G4int nColumn = 80;
  G4bool lsColorFlag = false;
  TermColorIndex directoryColor = BLACK;
  TermColorIndex commandColor = BLACK;
  G4String currentCommandDir = "/";
};

#endif
