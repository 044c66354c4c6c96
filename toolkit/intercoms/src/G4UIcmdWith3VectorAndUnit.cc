/*
 * Builds a command of three doubles followed by a string unit parameter at index 3, and converts
 * between its text and G4ThreeVector values. When the command has a range, DoIt first rewrites the
 * numbers into the default unit, so the range is checked in that unit. Unit candidates come from a
 * unit category or an explicit list, and setting a default unit also makes the unit omittable.
 */
#include "G4UIcmdWith3VectorAndUnit.hh"

#include <sstream>

#include "G4Tokenizer.hh"
#include "G4UnitsTable.hh"
#include "detail/CommandSetup.hh"

G4UIcmdWith3VectorAndUnit::G4UIcmdWith3VectorAndUnit(const char* theCommandPath,
                                                     G4UImessenger* theMessenger)
    : G4UIcommand(theCommandPath, theMessenger) {
  for (int i = 0; i < 3; ++i) SetParameter(new G4UIparameter('d'));
  auto* unitParameter = new G4UIparameter('s');
  unitParameter->SetParameterName("Unit");
  SetParameter(unitParameter);
  SetCommandType(With3VectorAndUnitCmd);
}

G4int G4UIcmdWith3VectorAndUnit::DoIt(G4String parameterList) {
  // With no range expression the unit plays no part in the checks, so the list goes through as
  // typed.
  if (GetRange().empty()) return G4UIcommand::DoIt(parameterList);
  return G4UIcommand::DoIt(detail::InDefaultUnit(parameterList, 3, *GetParameter(3)));
}

G4ThreeVector G4UIcmdWith3VectorAndUnit::GetNew3VectorValue(const char* paramString) {
  return ConvertToDimensioned3Vector(paramString);
}

G4ThreeVector G4UIcmdWith3VectorAndUnit::GetNew3VectorRawValue(const char* paramString) {
  return ConvertTo3Vector(paramString);
}

G4double G4UIcmdWith3VectorAndUnit::GetNewUnitValue(const char* paramString) {
  G4Tokenizer next(paramString);
  // Skips the three numbers; the fourth token is the unit, and its value in internal units is
  // returned.
  for (int i = 0; i < 3; ++i) next();
  return ValueOf(next());
}

G4String G4UIcmdWith3VectorAndUnit::ConvertToStringWithBestUnit(const G4ThreeVector& vec) {
  // The first candidate names the unit category from which G4BestUnit picks.
  G4Tokenizer candidates(GetParameter(3)->GetParameterCandidates());
  std::ostringstream os;
  os << G4BestUnit(vec, CategoryOf(candidates()));
  return os.str();
}

G4String G4UIcmdWith3VectorAndUnit::ConvertToStringWithDefaultUnit(const G4ThreeVector& vec) {
  const G4UIparameter* unitParameter = GetParameter(3);
  // An omittable unit writes the vector in its default unit; otherwise the best unit of the
  // category is chosen.
  if (unitParameter->IsOmittable()) return ConvertToString(vec, unitParameter->GetDefaultValue());
  return ConvertToStringWithBestUnit(vec);
}

// Only the three numbers are named; the unit parameter keeps the name "Unit".
void G4UIcmdWith3VectorAndUnit::SetParameterName(const char* theNameX, const char* theNameY,
                                                 const char* theNameZ, G4bool omittable,
                                                 G4bool currentAsDefault) {
  detail::NameParameter(GetParameter(0), theNameX, omittable, currentAsDefault);
  detail::NameParameter(GetParameter(1), theNameY, omittable, currentAsDefault);
  detail::NameParameter(GetParameter(2), theNameZ, omittable, currentAsDefault);
}

void G4UIcmdWith3VectorAndUnit::SetDefaultValue(const G4ThreeVector& defVal) {
  GetParameter(0)->SetDefaultValue(defVal.x());
  GetParameter(1)->SetDefaultValue(defVal.y());
  GetParameter(2)->SetDefaultValue(defVal.z());
}

void G4UIcmdWith3VectorAndUnit::SetUnitCategory(const char* unitCategory) {
  SetUnitCandidates(UnitsList(unitCategory));
}

void G4UIcmdWith3VectorAndUnit::SetUnitCandidates(const char* candidateList) {
  GetParameter(3)->SetParameterCandidates(candidateList);
}

void G4UIcmdWith3VectorAndUnit::SetDefaultUnit(const char* defUnit) {
  G4UIparameter* unitParameter = GetParameter(3);
  unitParameter->SetOmittable(true);
  unitParameter->SetDefaultUnit(defUnit);
}
