/*
 * Builds a command of one double followed by a string unit parameter, and converts between its
 * text and values in internal units. When a range exists, DoIt converts the number into the
 * default unit before the checks. The unit's candidates come from a unit category or a list, and
 * setting a default unit makes the unit omittable.
 */
#include "G4UIcmdWithADoubleAndUnit.hh"

#include <sstream>

#include "G4Tokenizer.hh"
#include "G4UnitsTable.hh"
#include "detail/CommandSetup.hh"

G4UIcmdWithADoubleAndUnit::G4UIcmdWithADoubleAndUnit(const char* theCommandPath,
                                                     G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  SetParameter(new G4UIparameter('d'));
  auto* unitParameter = new G4UIparameter('s');
  unitParameter->SetParameterName("Unit");
  SetParameter(unitParameter);
  SetCommandType(WithADoubleAndUnitCmd);
}

G4int G4UIcmdWithADoubleAndUnit::DoIt(G4String parameterList) {
  if (GetRange().empty()) return G4UIcommand::DoIt(parameterList);
  // Example: "2 m" with default unit cm becomes "200 cm", so a range written in cm is checked
  // against 200.
  return G4UIcommand::DoIt(detail::InDefaultUnit(parameterList, 1, *GetParameter(1)));
}

G4double G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(const char* paramString) {
  return ConvertToDimensionedDouble(paramString);
}

G4double G4UIcmdWithADoubleAndUnit::GetNewDoubleRawValue(const char* paramString) {
  // Gives the number as typed with no unit applied; GetNewDoubleValue multiplies it by the unit's
  // value.
  return ConvertToDouble(paramString);
}

G4double G4UIcmdWithADoubleAndUnit::GetNewUnitValue(const char* paramString) {
  G4Tokenizer next(paramString);
  // Skips the number; the second token is the unit.
  next();
  return ValueOf(next());
}

G4String G4UIcmdWithADoubleAndUnit::ConvertToStringWithBestUnit(G4double val) {
  G4Tokenizer candidates(GetParameter(1)->GetParameterCandidates());
  std::ostringstream os;
  os << G4BestUnit(val, CategoryOf(candidates()));
  return os.str();
}

G4String G4UIcmdWithADoubleAndUnit::ConvertToStringWithDefaultUnit(G4double val) {
  const G4UIparameter* unitParameter = GetParameter(1);
  if (unitParameter->IsOmittable()) return ConvertToString(val, unitParameter->GetDefaultValue());
  // Without an omittable default unit, the best unit of the candidates' category is used instead.
  return ConvertToStringWithBestUnit(val);
}

void G4UIcmdWithADoubleAndUnit::SetParameterName(const char* theName, G4bool omittable,
                                                 G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theName, omittable, currentAsDefault);
}

void G4UIcmdWithADoubleAndUnit::SetDefaultValue(G4double defVal) {
  GetParameter(0)->SetDefaultValue(defVal);
}

void G4UIcmdWithADoubleAndUnit::SetUnitCategory(const char* unitCategory) {
  SetUnitCandidates(UnitsList(unitCategory));
}

void G4UIcmdWithADoubleAndUnit::SetUnitCandidates(const char* candidateList) {
  GetParameter(1)->SetParameterCandidates(candidateList);
}

void G4UIcmdWithADoubleAndUnit::SetDefaultUnit(const char* defUnit) {
  G4UIparameter* unitParameter = GetParameter(1);
  unitParameter->SetOmittable(true);
  unitParameter->SetDefaultUnit(defUnit);
}
