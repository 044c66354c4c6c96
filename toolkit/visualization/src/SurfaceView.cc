#include "detail/SurfaceView.hh"

#include <cmath>

#include "G4VPhysicalVolume.hh"

namespace detail {

namespace {

constexpr G4double kAmbient = 0.35;  // share of the colour that does not depend on the angle
constexpr G4int kMaxLayers = 8;      // translucent surfaces composed along one ray

}  // namespace

G4bool HasSurfaces(const SceneVolumes& volumes, const ViewParameters& view) {
  G4bool found = false;
  volumes.ForEachVolume([&](const PlacedVolume& placed) {
    const VolumeLook look = LookOf(*placed.volume->GetLogicalVolume(), view);
    found = found || (look.drawn && !look.wireframe && look.colour.GetAlpha() > 0.);
  });
  return found;
}

void DrawSurfaces(Image& image, const Projection& projection, const SceneVolumes& volumes,
                  const ViewParameters& view, GeometryLine& line) {
  std::vector<DrawnLevel> drawn;
  VolumePath previous;
  for (G4int y = 0; y < image.Height(); ++y) {
    for (G4int x = 0; x < image.Width(); ++x) {
      G4ThreeVector origin, direction;
      projection.Ray(x + 0.5, y + 0.5, origin, direction);
      const G4double alongSight = direction.dot(projection.LineOfSight());
      G4double red = 0., green = 0., blue = 0., transmitted = 1.;
      G4int layers = 0;
      previous.clear();
      line.Follow(origin, origin + projection.RayLength() * direction,
                  [&](const GeometryLine::Piece& piece) {
                    std::size_t common = 0;
                    while (common < piece.path.size() && common < previous.size() &&
                           piece.path[common] == previous[common]) {
                      ++common;
                    }
                    previous = piece.path;
                    volumes.DrawnLevels(piece.path, view, drawn);
                    const G4double facing = piece.startNormal.mag2() > 0.
                                                ? std::fabs(piece.startNormal.dot(direction))
                                                : 1.;
                    const G4double light = kAmbient + (1. - kAmbient) * facing;
                    for (const DrawnLevel& level : drawn) {
                      if (level.level < common || level.look.wireframe) continue;
                      const G4Colour& colour = level.look.colour;
                      const G4double share = transmitted * colour.GetAlpha() * light;
                      red += share * colour.GetRed();
                      green += share * colour.GetGreen();
                      blue += share * colour.GetBlue();
                      transmitted *= 1. - colour.GetAlpha();
                      ++layers;
                      if (transmitted <= 0.) {
                        image.SetDepth(x, y, piece.start * alongSight);
                        break;
                      }
                    }
                    return transmitted > 0. && layers < kMaxLayers;
                  });
      if (transmitted < 1.) {
        image.Blend(x, y,
                    G4Colour(red / (1. - transmitted), green / (1. - transmitted),
                             blue / (1. - transmitted), 1. - transmitted));
      }
    }
  }
}

}  // namespace detail
