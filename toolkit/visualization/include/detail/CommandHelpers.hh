// Small helpers the vis command sets share: adding a parameter to a command in one line, and
// refusing a command with the reason (the UI manager prints it with the command and its
// values, and the command returns a failure code).

#ifndef detail_CommandHelpers_hh
#define detail_CommandHelpers_hh

#include "detail/Scene.hh"
#include "globals.hh"

class G4UIcommand;
class G4UIparameter;

namespace detail {

G4UIparameter* AddParameter(G4UIcommand& command, const char* name, char type, G4bool omittable,
                            const G4String& defaultValue = "", const char* candidates = nullptr);

void Refuse(G4UIcommand& command, const G4String& why);

// The parameters that name a volume of a scene: physical-volume-name ("world" by default),
// copy-no and depth-of-descent (-1, all, by default), and the volume they name.
void AddVolumeParameters(G4UIcommand& command, const char* verb);
Scene::Volume VolumeOf(const G4String& values);

// Refuses the command when why is not empty.
inline void RefuseIfAny(G4UIcommand& command, const G4String& why) {
  if (!why.empty()) Refuse(command, why);
}

}  // namespace detail

#endif
