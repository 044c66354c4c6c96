/*
 * Builds a command of a single long-integer parameter ('l'), sets its name and omission flags in
 * one call, and stores its default as the decimal text that std::to_string gives.
 */
#include "G4UIcmdWithALongInt.hh"

#include "detail/CommandSetup.hh"

G4UIcmdWithALongInt::G4UIcmdWithALongInt(const char* theCommandPath, G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  SetParameter(new G4UIparameter('l'));
  SetCommandType(WithALongIntCmd);
}

void G4UIcmdWithALongInt::SetParameterName(const char* theName, G4bool omittable,
                                           G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theName, omittable, currentAsDefault);
}

void G4UIcmdWithALongInt::SetDefaultValue(G4long defVal) {
  GetParameter(0)->SetDefaultValue(ConvertToString(defVal));
}
