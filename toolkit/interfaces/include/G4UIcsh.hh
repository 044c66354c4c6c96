// The plain line reader of the terminal session: shows the prompt and reads a line from G4cin
// (std::cin). A line ending in '_' continues on the next. The end of the input reads as
// "exit", so a session fed from a file or a pipe ends by itself.

#ifndef G4UIcsh_hh
#define G4UIcsh_hh

#include "G4VUIshell.hh"

class G4UIcsh : public G4VUIshell {
 public:
  explicit G4UIcsh(const G4String& prompt = "%s> ");
  ~G4UIcsh() override = default;

  G4String GetCommandLineString(const char* msg = nullptr) override;
};

#endif
