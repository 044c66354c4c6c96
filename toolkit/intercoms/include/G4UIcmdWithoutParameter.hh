// A command that takes no parameter ("/run/initialize"); anything given after it is ignored.

#ifndef G4UIcmdWithoutParameter_hh
#define G4UIcmdWithoutParameter_hh

#include "G4UIcommand.hh"

class G4UIcmdWithoutParameter : public G4UIcommand {
 public:
  G4UIcmdWithoutParameter(const char* theCommandPath, G4UImessenger* theMessenger)
      : G4UIcommand(theCommandPath, theMessenger) {
    SetCommandType(WithoutParameterCmd);
  }
};

#endif
