/*
 * Builds a command of three double parameters and lets a caller name them and set their defaults
 * in one call. The three parameters share the same omittable and current-as-default flags, and
 * each component's default is stored on its own parameter.
 */
#include "G4UIcmdWith3Vector.hh"

#include "detail/CommandSetup.hh"

G4UIcmdWith3Vector::G4UIcmdWith3Vector(const char* theCommandPath, G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  for (int i = 0; i < 3; ++i) SetParameter(new G4UIparameter('d'));
  SetCommandType(With3VectorCmd);
}

void G4UIcmdWith3Vector::SetParameterName(const char* theNameX, const char* theNameY,
                                          const char* theNameZ, G4bool omittable,
                                          G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theNameX, omittable, currentAsDefault);
  detail::NameParameter(GetParameter(1), theNameY, omittable, currentAsDefault);
  detail::NameParameter(GetParameter(2), theNameZ, omittable, currentAsDefault);
}

void G4UIcmdWith3Vector::SetDefaultValue(const G4ThreeVector& defVal) {
  GetParameter(0)->SetDefaultValue(defVal.x());
  GetParameter(1)->SetDefaultValue(defVal.y());
  GetParameter(2)->SetDefaultValue(defVal.z());
}
