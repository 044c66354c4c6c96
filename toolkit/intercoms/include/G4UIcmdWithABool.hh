// A command with one boolean parameter (1 0 true false yes no y n t f, in any case).

#ifndef G4UIcmdWithABool_hh
#define G4UIcmdWithABool_hh

#include "G4UIcommand.hh"

class G4UIcmdWithABool : public G4UIcommand {
 public:
  G4UIcmdWithABool(const char* theCommandPath, G4UImessenger* theMessenger);

  static G4bool GetNewBoolValue(const char* paramString) { return ConvertToBool(paramString); }
  void SetParameterName(const char* theName, G4bool omittable, G4bool currentAsDefault = false);
  void SetDefaultValue(G4bool defVal);
};

#endif
