#include "detail/CommandHelpers.hh"

#include "G4UIcommand.hh"
#include "G4UIparameter.hh"

namespace detail {

G4UIparameter* AddParameter(G4UIcommand& command, const char* name, char type, G4bool omittable,
                            const G4String& defaultValue, const char* candidates) {
  auto* parameter = new G4UIparameter(name, type, omittable);
  parameter->SetDefaultValue(defaultValue.c_str());
  if (candidates != nullptr) parameter->SetParameterCandidates(candidates);
  command.SetParameter(parameter);
  return parameter;
}

void Refuse(G4UIcommand& command, const G4String& why) {
  G4ExceptionDescription description;
  description << why;
  command.CommandFailed(description);
}

}  // namespace detail
