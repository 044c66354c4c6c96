/*
 * Builds a command of one boolean parameter. Its default is stored as the "1" or "0" that
 * ConvertToString gives, both of which the boolean syntax accepts.
 */
#include "G4UIcmdWithABool.hh"

#include "detail/CommandSetup.hh"

G4UIcmdWithABool::G4UIcmdWithABool(const char* theCommandPath, G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  SetParameter(new G4UIparameter('b'));
  SetCommandType(WithABoolCmd);
}

void G4UIcmdWithABool::SetParameterName(const char* theName, G4bool omittable,
                                        G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theName, omittable, currentAsDefault);
}

void G4UIcmdWithABool::SetDefaultValue(G4bool defVal) {
  GetParameter(0)->SetDefaultValue(ConvertToString(defVal));
}
