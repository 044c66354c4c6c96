/*
 * Builds a command of a single integer parameter ('i'), sets its name and omission flags in one
 * call, and stores its default as the decimal text that std::to_string gives.
 */
#include "G4UIcmdWithAnInteger.hh"

#include "detail/CommandSetup.hh"

G4UIcmdWithAnInteger::G4UIcmdWithAnInteger(const char* theCommandPath, G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  SetParameter(new G4UIparameter('i'));
  SetCommandType(WithAnIntegerCmd);
}

void G4UIcmdWithAnInteger::SetParameterName(const char* theName, G4bool omittable,
                                            G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theName, omittable, currentAsDefault);
}

void G4UIcmdWithAnInteger::SetDefaultValue(G4int defVal) {
  GetParameter(0)->SetDefaultValue(ConvertToString(defVal));
}
