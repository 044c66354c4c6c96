// The /vis/scene/ commands: create [name] makes a new current scene; add/volume [name]
// [copy-no] [depth] adds a volume to it; add/trajectories [smooth] [rich] has the event's
// trajectories drawn at the end of each event and switches trajectory storing on
// (/tracking/storeTrajectory 1 to 4, as Geant4 does); endOfEventAction accumulate|refresh
// [maxNumber] chooses whether events pile up in the view (at most maxNumber, -1 for no
// limit) or each event replaces the last.

#ifndef detail_SceneCommands_hh
#define detail_SceneCommands_hh

#include <memory>

#include "G4UImessenger.hh"

class G4UIcommand;
class G4UIdirectory;

namespace detail {

class VisSession;

class SceneCommands : public G4UImessenger {
 public:
  explicit SceneCommands(VisSession& session);
  ~SceneCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  VisSession& fSession;
  std::unique_ptr<G4UIdirectory> fDirectory, fAddDirectory;
  std::unique_ptr<G4UIcommand> fCreate, fAddVolume, fAddTrajectories, fEndOfEventAction;
};

}  // namespace detail

#endif
