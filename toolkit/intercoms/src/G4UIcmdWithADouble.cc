/*
 * Builds a command of one double parameter, named together with its omission flags. The default is
 * stored as text written by ConvertToString, with 17 digits when the UI manager asks for double
 * precision.
 */
#include "G4UIcmdWithADouble.hh"

#include "detail/CommandSetup.hh"

G4UIcmdWithADouble::G4UIcmdWithADouble(const char* theCommandPath, G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  SetParameter(new G4UIparameter('d'));
  SetCommandType(WithADoubleCmd);
}

void G4UIcmdWithADouble::SetParameterName(const char* theName, G4bool omittable,
                                          G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theName, omittable, currentAsDefault);
}

void G4UIcmdWithADouble::SetDefaultValue(G4double defVal) {
  GetParameter(0)->SetDefaultValue(ConvertToString(defVal));
}
