// A command with one long-integer parameter; SetRange restricts it.

#ifndef G4UIcmdWithALongInt_hh
#define G4UIcmdWithALongInt_hh

#include "G4UIcommand.hh"

class G4UIcmdWithALongInt : public G4UIcommand {
 public:
  G4UIcmdWithALongInt(const char* theCommandPath, G4UImessenger* theMessenger);

  // This is static, so no command object is needed; a messenger passes it the parameter text it
  // received in SetNewValue.
  static G4long GetNewLongIntValue(const char* paramString) {
    return ConvertToLongInt(paramString);
  }
  void SetParameterName(const char* theName, G4bool omittable, G4bool currentAsDefault = false);
  // The default is used when the parameter is omitted.
  void SetDefaultValue(G4long defVal);
};

#endif
