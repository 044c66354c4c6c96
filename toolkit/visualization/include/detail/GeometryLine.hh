// Follows a straight line through the geometry with a navigator of its own (the tracking
// navigator keeps its state) and reports the pieces between boundaries in order, each with
// the path of volumes it lies in (empty outside the world) and the normal of the boundary it
// starts on. This is how pictures see the exact geometry, Boolean solids and thin layers
// included. A line that gets stuck on a boundary is given up after a bounded number of steps.

#ifndef detail_GeometryLine_hh
#define detail_GeometryLine_hh

#include <functional>

#include "G4Navigator.hh"
#include "G4ThreeVector.hh"
#include "G4TouchableHistory.hh"
#include "detail/SceneVolumes.hh"
#include "globals.hh"

namespace detail {

class GeometryLine {
 public:
  struct Piece {
    G4double start, end;  // distances from the line's start
    const VolumePath& path;
    G4ThreeVector startNormal;  // unit, zero where unknown (at the line's start)
  };
  // Returns false to stop following the line.
  using Visitor = std::function<G4bool(const Piece&)>;

  explicit GeometryLine(G4VPhysicalVolume& world);

  void Follow(const G4ThreeVector& from, const G4ThreeVector& to, const Visitor& visit);

 private:
  void UpdatePath();

  G4VPhysicalVolume& fWorld;
  G4Navigator fNavigator;
  G4TouchableHistory fTouchable;
  VolumePath fPath;
  const VolumePath fOutside;
};

}  // namespace detail

#endif
