// What a scene holds, as the /vis/scene/ commands build it: the volumes drawn in every picture
// (by physical volume name, "world" for the tracking world, copy number -1 for every copy, and
// depth of descent, -1 for all levels) and whether the event's trajectories are drawn at the
// end of each event. Volumes are kept by name and found again in the current geometry at each
// drawing, so a rebuilt geometry leaves no stale pointer behind. Geant4's defaults: the view
// is refreshed at the end of each event, and at most 100 events are accumulated.

#ifndef detail_Scene_hh
#define detail_Scene_hh

#include <vector>

#include "globals.hh"

namespace detail {

struct Scene {
  struct Volume {
    G4String name;
    G4int copyNo;
    G4int depth;
  };

  G4String name;
  std::vector<Volume> volumes;
  G4bool drawsTrajectories = false;
  G4String trajectoryType;  // "", "smooth", "rich" or "smooth rich"
  G4bool refreshAtEndOfEvent = true;
  G4int maxNumberOfKeptEvents = 100;  // negative: no limit
};

}  // namespace detail

#endif
