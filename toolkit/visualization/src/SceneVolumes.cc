/*
 * Resolves a scene's wanted volumes into placements in the geometry tree and serves them to the
 * drawing code. The constructor searches from the world for each wanted name and copy number. It
 * stores every match as a top, with its path, world transform and depth limit. ForEachVolume walks
 * down from each top within that limit, and BoundingSphere encloses the tops' solids. DrawnLevels
 * tells, for a path met along a ray, which levels of it belong below some top and are visible,
 * outermost first.
 */
#include "detail/SceneVolumes.hh"

#include <algorithm>
#include <limits>

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "G4VisAttributes.hh"
#include "detail/ReplicaSlices.hh"

namespace detail {

namespace {

// Calls visit(daughter, copy number, daughter-to-mother transformation) for every daughter of
// the logical volume, each copy of a replica on its own.
void ForEachDaughter(
    const G4LogicalVolume& mother,
    const std::function<void(const G4VPhysicalVolume&, G4int, const G4Transform3D&)>& visit) {
  for (std::size_t i = 0; i < mother.GetNoDaughters(); ++i) {
    const G4VPhysicalVolume& daughter = *mother.GetDaughter(i);
    if (daughter.IsReplicated()) {
      // A replica is one physical volume standing for several copies; ReplicaSlices gives their
      // count and each copy's translation, and the rotation is left as identity.
      const ReplicaSlices slices = ReplicaSlices::Of(daughter);
      for (G4int copy = 0; copy < slices.count; ++copy) {
        visit(daughter, copy, G4Transform3D(G4RotationMatrix(), slices.Translation(copy)));
      }
    } else {
      visit(daughter, daughter.GetCopyNo(),
            G4Transform3D(daughter.GetObjectRotationValue(), daughter.GetTranslation()));
    }
  }
}

G4bool DaughtersHidden(const G4LogicalVolume& volume) {
  const G4VisAttributes* attributes = volume.GetVisAttributes();
  // A volume without vis attributes never hides its daughters.
  return attributes != nullptr && attributes->IsDaughtersInvisible();
}

}  // namespace

VolumeLook LookOf(const G4LogicalVolume& volume, const ViewParameters& view) {
  const G4VisAttributes* attributes = volume.GetVisAttributes();
  if (attributes == nullptr) {
    // Without attributes, the volume is visible, wireframe only if the view style is, and drawn in
    // the view's default colour.
    return {true, view.style == ViewParameters::Style::wireframe, view.defaultColour};
  }
  // Forced wireframe wins over everything else; forced solid only overrides the view's wireframe
  // style.
  const G4bool wireframe =
      attributes->IsForcedWireframe() ||
      (view.style == ViewParameters::Style::wireframe && !attributes->IsForcedSolid());
  return {attributes->IsVisible(), wireframe, attributes->GetColour()};
}

SceneVolumes::SceneVolumes(const Scene& scene, const G4VPhysicalVolume& world) {
  for (const Scene::Volume& wanted : scene.volumes) {
    // Each wanted volume gets a fresh path; FindPlacements pops whatever it pushes, so the path is
    // balanced on return.
    VolumePath path;
    FindPlacements(world, world.GetCopyNo(), path, G4Transform3D(), wanted);
  }
}

void SceneVolumes::FindPlacements(const G4VPhysicalVolume& volume, G4int copyNo, VolumePath& path,
                                  const G4Transform3D& toWorld, const Scene::Volume& wanted) {
  path.push_back({&volume, copyNo});
  // "world" matches only the root of the search, whatever the world volume is really called.
  const G4bool isWorld = path.size() == 1 && wanted.name == "world";
  if (isWorld ||
      (volume.GetName() == wanted.name && (wanted.copyNo < 0 || wanted.copyNo == copyNo))) {
    // A match ends the descent, so a same-named volume nested inside a match is not recorded as a
    // second top.
    fTops.push_back({path, toWorld, wanted.depth});
  } else {
    ForEachDaughter(*volume.GetLogicalVolume(),
                    [&](const G4VPhysicalVolume& daughter, G4int copy, const G4Transform3D& move) {
                      // toWorld * move maps the daughter's coordinates into the world, composing
                      // the transforms from the world downward.
                      FindPlacements(daughter, copy, path, toWorld * move, wanted);
                    });
  }
  path.pop_back();
}

void ExtendBox(const G4VSolid& solid, const G4Transform3D& toWorld, G4ThreeVector& low,
               G4ThreeVector& high) {
  G4ThreeVector solidLow, solidHigh;
  solid.BoundingLimits(solidLow, solidHigh);
  // The eight corners of the solid's local bounding box, one bit of corner per axis, are carried
  // to the world. Their box encloses the solid but may be larger than its tightest world box when
  // the transform rotates it.
  for (G4int corner = 0; corner < 8; ++corner) {
    const G4Point3D local((corner & 1) ? solidHigh.x() : solidLow.x(),
                          (corner & 2) ? solidHigh.y() : solidLow.y(),
                          (corner & 4) ? solidHigh.z() : solidLow.z());
    const G4Point3D global = toWorld * local;
    low = G4ThreeVector(std::min(low.x(), global.x()), std::min(low.y(), global.y()),
                        std::min(low.z(), global.z()));
    high = G4ThreeVector(std::max(high.x(), global.x()), std::max(high.y(), global.y()),
                         std::max(high.z(), global.z()));
  }
}

void SceneVolumes::BoundingSphere(G4ThreeVector& centre, G4double& radius) const {
  centre = G4ThreeVector();
  radius = 0.;
  // With no tops, the sphere stays at the origin with radius 0.
  if (fTops.empty()) return;
  constexpr G4double big = std::numeric_limits<G4double>::max();
  G4ThreeVector low(big, big, big), high(-big, -big, -big);
  for (const Top& top : fTops) {
    ExtendBox(*top.path.back().volume->GetLogicalVolume()->GetSolid(), top.toWorld, low, high);
  }
  centre = 0.5 * (low + high);
  // The radius is half the box diagonal, so the sphere encloses the whole box; e.g. a 2×2×2 box
  // gives √3 ≈ 1.73.
  radius = 0.5 * (high - low).mag();
}

void SceneVolumes::ForEachVolume(const std::function<void(const PlacedVolume&)>& visit) const {
  for (const Top& top : fTops) {
    Descend(*top.path.back().volume, top.path.back().copyNo, top.toWorld, top.depth, visit);
  }
}

void SceneVolumes::Descend(const G4VPhysicalVolume& volume, G4int copyNo,
                           const G4Transform3D& toWorld, G4int depthLeft,
                           const std::function<void(const PlacedVolume&)>& visit) const {
  visit({&volume, copyNo, toWorld});
  const G4LogicalVolume& logical = *volume.GetLogicalVolume();
  // A depthLeft of 0 stops here; a negative depth means no limit and stays -1 all the way down.
  if (depthLeft == 0 || DaughtersHidden(logical)) return;
  ForEachDaughter(
      logical, [&](const G4VPhysicalVolume& daughter, G4int copy, const G4Transform3D& move) {
        Descend(daughter, copy, toWorld * move, depthLeft < 0 ? -1 : depthLeft - 1, visit);
      });
}

void SceneVolumes::DrawnLevels(const VolumePath& path, const ViewParameters& view,
                               std::vector<DrawnLevel>& drawn) const {
  drawn.clear();
  for (const Top& top : fTops) {
    // level is the index of the top's own volume in any path that passes through it.
    const std::size_t level = top.path.size() - 1;
    // Only paths that have this top's full path as their prefix take levels from it.
    if (path.size() <= level || !std::equal(top.path.begin(), top.path.end(), path.begin())) {
      continue;
    }
    std::size_t last = path.size() - 1;
    // A top with depth d draws at most d levels below itself; e.g. a top at level 2 with depth 1,
    // on a path of 6 entries, covers levels 2 and 3.
    if (top.depth >= 0) last = std::min(last, level + static_cast<std::size_t>(top.depth));
    for (std::size_t l = level; l <= last; ++l) {
      const G4LogicalVolume& logical = *path[l].volume->GetLogicalVolume();
      const VolumeLook look = LookOf(logical, view);
      if (look.drawn) drawn.push_back({l, look});
      // A level that hides its daughters is itself still considered, but no deeper level of the
      // path is drawn from this top.
      if (DaughtersHidden(logical)) break;
    }
  }
  // Tops of several scene volumes may nest; each level is drawn once, outermost first.
  std::sort(drawn.begin(), drawn.end(),
            [](const DrawnLevel& a, const DrawnLevel& b) { return a.level < b.level; });
  // Equal levels refer to the same volume of the same path with the same view, so the duplicates
  // that std::unique drops have identical looks.
  drawn.erase(
      std::unique(drawn.begin(), drawn.end(),
                  [](const DrawnLevel& a, const DrawnLevel& b) { return a.level == b.level; }),
      drawn.end());
}

}  // namespace detail
