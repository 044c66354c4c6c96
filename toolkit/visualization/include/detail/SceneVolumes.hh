// The volumes of a scene found in the current geometry: every placement of each named volume
// (found depth-first from the world, with its path and its transformation to world
// coordinates), the volumes below them down to the scene's depth, and how each is drawn.
// Geant4's culling rules apply: an invisible volume is not drawn but its daughters are, and
// nothing below a volume with invisible daughters is drawn. A volume without attributes is
// drawn in the viewer's default colour; wireframe when forced or when the viewer's style is
// wireframe (unless forced solid).

#ifndef detail_SceneVolumes_hh
#define detail_SceneVolumes_hh

#include <functional>
#include <vector>

#include "G4Colour.hh"
#include "G4ThreeVector.hh"
#include "G4Transform3D.hh"
#include "detail/Scene.hh"
#include "detail/ViewParameters.hh"
#include "globals.hh"

class G4LogicalVolume;
class G4VSolid;
class G4VPhysicalVolume;

namespace detail {

struct VolumeLook {
  G4bool drawn;
  G4bool wireframe;
  G4Colour colour;
};

VolumeLook LookOf(const G4LogicalVolume& volume, const ViewParameters& view);

// Grows the box [low, high] to hold the solid's bounding box placed by the transformation.
void ExtendBox(const G4VSolid& solid, const G4Transform3D& toWorld, G4ThreeVector& low,
               G4ThreeVector& high);

// One level of a path from the world down: a physical volume and its copy (replica) number.
struct PathStep {
  const G4VPhysicalVolume* volume;
  G4int copyNo;
  G4bool operator==(const PathStep& other) const {
    return volume == other.volume && copyNo == other.copyNo;
  }
};
using VolumePath = std::vector<PathStep>;

struct DrawnLevel {
  std::size_t level;
  VolumeLook look;
};

struct PlacedVolume {
  const G4VPhysicalVolume* volume;
  G4int copyNo;
  G4Transform3D toWorld;
};

class SceneVolumes {
 public:
  // Volumes of the scene whose names are not in the geometry are left out.
  SceneVolumes(const Scene& scene, const G4VPhysicalVolume& world);

  G4bool Empty() const { return fTops.empty(); }
  // The bounding sphere of the scene's volumes, from their bounding boxes.
  void BoundingSphere(G4ThreeVector& centre, G4double& radius) const;
  // Every volume of the scene that the culling rules leave, visible or not, top down.
  void ForEachVolume(const std::function<void(const PlacedVolume&)>& visit) const;
  // The levels of a path from the world that the scene draws, outermost first, with their look.
  void DrawnLevels(const VolumePath& path, const ViewParameters& view,
                   std::vector<DrawnLevel>& drawn) const;

 private:
  struct Top {
    VolumePath path;
    G4Transform3D toWorld;
    G4int depth;
  };
  void FindPlacements(const G4VPhysicalVolume& volume, G4int copyNo, VolumePath& path,
                      const G4Transform3D& toWorld, const Scene::Volume& wanted);
  void Descend(const G4VPhysicalVolume& volume, G4int copyNo, const G4Transform3D& toWorld,
               G4int depthLeft, const std::function<void(const PlacedVolume&)>& visit) const;

  std::vector<Top> fTops;
};

}  // namespace detail

#endif
