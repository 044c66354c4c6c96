// A command with one integer parameter; SetRange("n>0") restricts it.

#ifndef G4UIcmdWithAnInteger_hh
#define G4UIcmdWithAnInteger_hh

#include "G4UIcommand.hh"

class G4UIcmdWithAnInteger : public G4UIcommand {
 public:
  G4UIcmdWithAnInteger(const char* theCommandPath, G4UImessenger* theMessenger);

  // This is static and converts with ConvertToInt; a messenger calls it on the text it received in
  // SetNewValue.
  static G4int GetNewIntValue(const char* paramString) { return ConvertToInt(paramString); }
  void SetParameterName(const char* theName, G4bool omittable, G4bool currentAsDefault = false);
  // The default is used when the parameter is omitted.
  void SetDefaultValue(G4int defVal);
};

#endif
