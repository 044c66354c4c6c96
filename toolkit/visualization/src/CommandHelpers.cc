/*
 * Small helpers shared by the vis messengers: attaching parameters to a command, reporting a
 * refused command, and the name, copy-no and depth triple used by volume commands.
 */
#include "detail/CommandHelpers.hh"

#include <sstream>

#include "G4UIcommand.hh"
#include "G4UIparameter.hh"

namespace detail {

G4UIparameter* AddParameter(G4UIcommand& command, const char* name, char type, G4bool omittable,
                            const G4String& defaultValue, const char* candidates) {
  // The parameter is created on the heap and handed to the command with SetParameter. The pointer
  // is returned so callers can add guidance to it.
  auto* parameter = new G4UIparameter(name, type, omittable);
  parameter->SetDefaultValue(defaultValue.c_str());
  if (candidates != nullptr) parameter->SetParameterCandidates(candidates);
  command.SetParameter(parameter);
  return parameter;
}

// Reports the reason through CommandFailed, so the UI manager shows it as the command's failure.
void Refuse(G4UIcommand& command, const G4String& why) {
  G4ExceptionDescription description;
  description << why;
  command.CommandFailed(description);
}

void AddVolumeParameters(G4UIcommand& command, const char* verb) {
  AddParameter(command, "physical-volume-name", 's', true, "world");
  AddParameter(command, "copy-no", 'i', true, "-1")
      ->SetGuidance(("If negative, all copies are " + G4String(verb) + ".").c_str());
  AddParameter(command, "depth-of-descent", 'i', true, "-1")
      ->SetGuidance("Levels below the volume that are drawn; negative for all.");
}

// Fields absent from the string keep the initial values: "Box 2" gives copy 2 and depth -1, while
// an empty string gives an empty name.
Scene::Volume VolumeOf(const G4String& values) {
  std::istringstream in(values);
  Scene::Volume volume{"", -1, -1};
  in >> volume.name >> volume.copyNo >> volume.depth;
  return volume;
}

}  // namespace detail
