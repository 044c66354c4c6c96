// The session that runs a macro file: one command per line (a line ending in " _" or " \"
// continues on the next), blank lines skipped, lines starting with '#' echoed when the verbose
// level is 2, text after a '#' token ignored. The first command that is refused or fails ends
// the macro, as in Geant4; its status is the session's last return code. Only a regular file is
// read, and a command longer than detail::kMaxCommandLength ends the macro as a failure.

#ifndef G4UIbatch_hh
#define G4UIbatch_hh

#include <fstream>

#include "G4UIsession.hh"

class G4UIbatch : public G4UIsession {
 public:
  G4UIbatch(const char* fileName, G4UIsession* prevSession = nullptr);
  ~G4UIbatch() override = default;

  G4UIsession* SessionStart() override;
  void PauseSessionStart(const G4String& Prompt) override;

 private:
  // The next command, "#..." for a comment line, or "exit" at the end of the file.
  G4String ReadCommand();
  // The next line without its line break; false at the end of the file or on a line too long.
  G4bool ReadLine(G4String& line);

  G4UIsession* previousSession;
  std::ifstream macroStream;
  G4String macroName;
  G4bool isOpened = false;
  G4bool tooLong = false;
  G4int lineNumber = 0;
};

#endif
