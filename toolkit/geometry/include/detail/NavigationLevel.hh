// NavigationLevel: one level of a navigation history: the physical volume entered, its kind,
// its copy or replica number, and the transformation from global coordinates into its frame.

#ifndef detail_NavigationLevel_hh
#define detail_NavigationLevel_hh

#include <vector>

#include "G4AffineTransform.hh"
#include "geomdefs.hh"
#include "globals.hh"

class G4VPhysicalVolume;

namespace detail {

struct NavigationLevel {
  G4AffineTransform transform;
  G4VPhysicalVolume* volume = nullptr;
  EVolume type = kNormal;
  G4int replicaNo = -1;
};

// The levels of one history, the world first.
using NavigationLevels = std::vector<NavigationLevel>;

}  // namespace detail

#endif
