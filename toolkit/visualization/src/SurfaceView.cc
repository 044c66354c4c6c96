/*
 * Renders the volumes drawn as surfaces by casting one ray per pixel and compositing, front to
 * back, the colours of the volumes entered along it. Each ray is first cut to the box around all
 * surface volumes, then handed to GeometryLine. Its pieces give the path of volumes and the normal
 * where each piece starts. Each newly entered visible volume adds its colour, weighted by its
 * opacity, the remaining transmission and a facing-light term. This stops when the ray is opaque
 * or enough layers are stacked, and the result is then blended into the pixel.
 */
#include "detail/SurfaceView.hh"

#include <algorithm>
#include <cmath>
#include <limits>

#include "G4LogicalVolume.hh"
#include "G4SystemOfUnits.hh"
#include "G4VPhysicalVolume.hh"

namespace detail {

namespace {

// A surface facing the ray gets its full colour, and a grazing one keeps 35 percent of it.
constexpr G4double kAmbient = 0.35;  // share of the colour that does not depend on the angle
constexpr G4int kMaxLayers = 8;      // translucent surfaces composed along one ray
// Rays start this far before the box of the surfaces, so that the navigator crosses the first
// surface and knows its normal.
const G4double kLeadIn = 1. * mm;

// The box holding every volume drawn as a surface; false when there is none.
G4bool SurfaceBox(const SceneVolumes& volumes, const ViewParameters& view, G4ThreeVector& low,
                  G4ThreeVector& high) {
  constexpr G4double big = std::numeric_limits<G4double>::max();
  low = G4ThreeVector(big, big, big);
  high = -low;
  G4bool found = false;
  volumes.ForEachVolume([&](const PlacedVolume& placed) {
    const G4LogicalVolume& logical = *placed.volume->GetLogicalVolume();
    const VolumeLook look = LookOf(logical, view);
    // Invisible, wireframe and fully transparent volumes add no surface, so they do not widen the
    // box.
    if (!look.drawn || look.wireframe || look.colour.GetAlpha() <= 0.) return;
    ExtendBox(*logical.GetSolid(), placed.toWorld, low, high);
    found = true;
  });
  return found;
}

// The part [enter, leave] of the ray inside the box; false if the ray misses it.
G4bool RayInBox(const G4ThreeVector& origin, const G4ThreeVector& direction,
                const G4ThreeVector& low, const G4ThreeVector& high, G4double& enter,
                G4double& leave) {
  enter = 0.;
  leave = std::numeric_limits<G4double>::max();
  for (G4int axis = 0; axis < 3; ++axis) {
    // A ray parallel to a slab either lies within it along its whole length or misses the box.
    if (direction[axis] == 0.) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    G4double near = (low[axis] - origin[axis]) / direction[axis];
    G4double far = (high[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    // This is the slab method: the ray is in the box where it is inside all three slabs. Because
    // enter starts at 0, the part behind the origin is never counted.
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter <= leave;
}

}  // namespace

void DrawSurfaces(Image& image, const Projection& projection, const SceneVolumes& volumes,
                  const ViewParameters& view, GeometryLine& line) {
  G4ThreeVector low, high;
  if (!SurfaceBox(volumes, view, low, high)) return;
  std::vector<DrawnLevel> drawn;
  VolumePath previous;
  for (G4int y = 0; y < image.Height(); ++y) {
    for (G4int x = 0; x < image.Width(); ++x) {
      G4ThreeVector origin, direction;
      projection.Ray(x + 0.5, y + 0.5, origin, direction);
      G4double enter = 0., leave = 0.;
      if (!RayInBox(origin, direction, low, high, enter, leave)) continue;
      // Start a little before the box, but never behind the ray's origin.
      const G4double start = std::max(0., enter - kLeadIn);
      // This factor converts distance along the ray into depth along the line of sight, for rays
      // tilted away from it.
      const G4double alongSight = direction.dot(projection.LineOfSight());
      G4double red = 0., green = 0., blue = 0., transmitted = 1.;
      G4int layers = 0;
      previous.clear();
      line.Follow(origin + start * direction, origin + (leave + kLeadIn) * direction,
                  [&](const GeometryLine::Piece& piece) {
                    // The prefix shared with the previous piece's path marks the volumes the ray
                    // was already in; only deeper levels are new surfaces here.
                    std::size_t common = 0;
                    while (common < piece.path.size() && common < previous.size() &&
                           piece.path[common] == previous[common]) {
                      ++common;
                    }
                    previous = piece.path;
                    volumes.DrawnLevels(piece.path, view, drawn);
                    // A zero normal counts as the surface facing the ray head-on.
                    const G4double facing = piece.startNormal.mag2() > 0.
                                                ? std::fabs(piece.startNormal.dot(direction))
                                                : 1.;
                    const G4double light = kAmbient + (1. - kAmbient) * facing;
                    for (const DrawnLevel& level : drawn) {
                      if (level.level < common || level.look.wireframe) continue;
                      const G4Colour& colour = level.look.colour;
                      // In front-to-back compositing, each layer adds its colour scaled by the
                      // light still passing the layers in front. E.g. two facing layers of alpha
                      // 0.5 add shares 0.5 and 0.25 and leave 0.25 transmitted.
                      const G4double share = transmitted * colour.GetAlpha() * light;
                      red += share * colour.GetRed();
                      green += share * colour.GetGreen();
                      blue += share * colour.GetBlue();
                      transmitted *= 1. - colour.GetAlpha();
                      ++layers;
                      if (transmitted <= 0.) {
                        // The first layer that makes the ray opaque sets the pixel's depth.
                        image.SetDepth(x, y, (start + piece.start) * alongSight);
                        break;
                      }
                    }
                    // Returning false stops Follow once nothing more shows through or kMaxLayers
                    // surfaces are stacked.
                    return transmitted > 0. && layers < kMaxLayers;
                  });
      if (transmitted < 1.) {
        // Dividing by the coverage 1 - transmitted turns the accumulated weighted colour back into
        // a plain colour, with that coverage as its alpha.
        image.Blend(x, y,
                    G4Colour(red / (1. - transmitted), green / (1. - transmitted),
                             blue / (1. - transmitted), 1. - transmitted));
      }
    }
  }
}

}  // namespace detail
