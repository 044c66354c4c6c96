/*
 * Describes one command parameter: its name, type letter, omittable flag, default value, range and
 * candidate list. Values are checked through detail::CheckParameterValue, and List prints the
 * settings.
 */
#include "G4UIparameter.hh"

#include "G4UIcommand.hh"
#include "G4ios.hh"
#include "detail/ParameterCheck.hh"

G4UIparameter::G4UIparameter(char theType) : parameterType(theType) {}

G4UIparameter::G4UIparameter(const char* theName, char theType, G4bool theOmittable)
    : parameterName(theName), parameterType(theType), omittable(theOmittable) {}

G4int G4UIparameter::CheckNewValue(const char* newValue) {
  G4String reason;
  // Only the status code is returned: 0 when the value passes, otherwise the code of the first
  // check that failed. The reason text is dropped.
  return detail::CheckParameterValue(*this, newValue, reason);
}

void G4UIparameter::SetDefaultValue(G4int theDefaultValue) {
  defaultValue = G4UIcommand::ConvertToString(theDefaultValue);
}

void G4UIparameter::SetDefaultValue(G4long theDefaultValue) {
  defaultValue = G4UIcommand::ConvertToString(theDefaultValue);
}

void G4UIparameter::SetDefaultValue(G4double theDefaultValue) {
  defaultValue = G4UIcommand::ConvertToString(theDefaultValue);
}

void G4UIparameter::SetDefaultUnit(const char* theDefaultUnit) {
  // The unit's name becomes the default, and every unit of its category becomes a candidate, so
  // later values are checked against that list.
  defaultValue = theDefaultUnit;
  parameterCandidate = G4UIcommand::UnitsList(G4UIcommand::CategoryOf(theDefaultUnit));
}

void G4UIparameter::List() {
  G4cout << G4endl << "Parameter : " << parameterName << G4endl;
  if (!parameterGuidance.empty()) G4cout << parameterGuidance << G4endl;
  G4cout << " Parameter type  : " << parameterType << G4endl;
  G4cout << " Omittable       : " << (omittable ? "True" : "False") << G4endl;
  // In the listing, a default taken from the current value is shown in place of any stored default
  // text.
  if (currentAsDefault) {
    G4cout << " Default value   : taken from the current value" << G4endl;
  } else if (!defaultValue.empty()) {
    G4cout << " Default value   : " << defaultValue << G4endl;
  }
  if (!parameterRange.empty()) G4cout << " Parameter range : " << parameterRange << G4endl;
  if (!parameterCandidate.empty()) G4cout << " Candidates      : " << parameterCandidate << G4endl;
}
