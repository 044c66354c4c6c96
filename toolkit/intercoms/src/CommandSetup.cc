/*
 * Sets a parameter's name and omission flags in one call, and rewrites a "numbers unit" list into
 * the unit parameter's default unit before a command checks its range. Only text the command would
 * accept anyway is converted; anything else passes through unchanged so that DoIt refuses it with
 * its own reason.
 */
#include "detail/CommandSetup.hh"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

#include "G4Tokenizer.hh"
#include "G4UIcommand.hh"
#include "G4UIparameter.hh"
#include "detail/ParameterCheck.hh"
#include "detail/ValueSyntax.hh"

namespace detail {

void NameParameter(G4UIparameter* parameter, const char* name, G4bool omittable,
                   G4bool currentAsDefault) {
  parameter->SetParameterName(name);
  parameter->SetOmittable(omittable);
  parameter->SetCurrentAsDefault(currentAsDefault);
}

G4String InDefaultUnit(const G4String& parameterList, std::size_t nValues,
                       G4UIparameter& unitParameter) {
  const G4String& defaultUnit = unitParameter.GetDefaultValue();
  if (defaultUnit.empty()) return parameterList;
  G4Tokenizer next(parameterList);
  std::vector<G4String> values;
  for (std::size_t i = 0; i < nValues; ++i) {
    values.push_back(next());
    if (!IsDouble(values.back())) return parameterList;
  }
  G4String unit = next();
  if (unit.empty() && !unitParameter.IsOmittable()) return parameterList;
  if (unit.empty()) unit = defaultUnit;
  G4String reason;
  if (CheckParameterValue(unitParameter, unit, reason) != 0) return parameterList;
  // Example: "5 cm" with default unit mm gives a factor of ValueOf("cm")/ValueOf("mm") = 10 and
  // returns "50 mm", so a range written in mm is compared with 50.
  const G4double factor = G4UIcommand::ValueOf(unit) / G4UIcommand::ValueOf(defaultUnit);
  std::ostringstream os;
  // 17 significant digits let the converted double read back unchanged.
  os << std::setprecision(17);
  for (const auto& value : values) {
    const G4double converted = G4UIcommand::ConvertToDouble(value) * factor;
    if (!std::isfinite(converted)) return parameterList;
    os << converted << " ";
  }
  os << defaultUnit;
  return os.str();
}

}  // namespace detail
