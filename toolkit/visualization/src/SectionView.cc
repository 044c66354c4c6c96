#include "detail/SectionView.hh"

#include <cmath>

namespace detail {

namespace {

// Rims of filled cuts are drawn in this fraction of the volume's colour.
constexpr G4double kRimShade = 0.6;

G4Colour Shaded(const G4Colour& colour, G4double factor) {
  return G4Colour(factor * colour.GetRed(), factor * colour.GetGreen(), factor * colour.GetBlue(),
                  colour.GetAlpha());
}

G4Colour OutlineColour(const VolumeLook& look) {
  return look.wireframe ? look.colour : Shaded(look.colour, kRimShade);
}

class SectionLines {
 public:
  SectionLines(Image& image, const Projection& projection, const SceneVolumes& volumes,
               const ViewParameters& view, GeometryLine& line)
      : fImage(image), fProjection(projection), fVolumes(volumes), fView(view), fLine(line) {}

  // along == 0: the line of row `index`; along == 1: the line of column `index`.
  void Draw(G4int along, G4int index) {
    const G4double across = index + 0.5;
    const G4double extent = along == 0 ? fImage.Width() : fImage.Height();
    G4ThreeVector from, to;
    if (!PlanePoint(along == 0 ? 0. : across, along == 0 ? across : 0., from) ||
        !PlanePoint(along == 0 ? extent : across, along == 0 ? across : extent, to)) {
      return;
    }
    const G4ThreeVector direction = (to - from).unit();
    fPrevious.clear();
    fPreviousPath.clear();
    G4bool first = true;  // the picture's edge is no boundary
    fLine.Follow(from, to, [&](const GeometryLine::Piece& piece) {
      fVolumes.DrawnLevels(piece.path, fView, fDrawn);
      const G4double start = Coordinate(from + piece.start * direction, along);
      const G4double end = Coordinate(from + piece.end * direction, along);
      if (!first) MarkBoundary(piece.path, start, along, index);
      first = false;
      Fill(std::min(start, end), std::max(start, end), along, index, along == 0);
      fPrevious = fDrawn;
      fPreviousPath = piece.path;
      return true;
    });
  }

 private:
  G4bool PlanePoint(G4double x, G4double y, G4ThreeVector& point) const {
    G4ThreeVector origin, direction;
    fProjection.Ray(x, y, origin, direction);
    const G4double facing = direction.dot(fView.sectionNormal);
    if (std::fabs(facing) < 1e-9) return false;
    const G4double distance = (fView.sectionPoint - origin).dot(fView.sectionNormal) / facing;
    if (distance < 0.) return false;
    point = origin + distance * direction;
    return true;
  }

  G4double Coordinate(const G4ThreeVector& point, G4int along) const {
    ScreenPoint screen{};
    fProjection.Project(point, screen);
    return along == 0 ? screen.x : screen.y;
  }

  void Blend(G4int along, G4int position, G4int index, const G4Colour& colour) {
    if (along == 0) {
      fImage.Blend(position, index, colour);
    } else {
      fImage.Blend(index, position, colour);
    }
  }

  // Pixels whose centres the piece covers get the colours of the filled volumes, outermost
  // first; a piece that covers no centre marks the pixel it lies in. The column pass only
  // adds such thin pieces, the row pass having filled everything else.
  void Fill(G4double low, G4double high, G4int along, G4int index, G4bool wide) {
    G4int first = static_cast<G4int>(std::ceil(low - 0.5));
    G4int last = static_cast<G4int>(std::ceil(high - 0.5)) - 1;
    if (first > last) {
      first = last = static_cast<G4int>(std::floor(0.5 * (low + high)));
    } else if (!wide) {
      return;
    }
    for (const DrawnLevel& drawn : fDrawn) {
      if (drawn.look.wireframe) continue;
      for (G4int p = first; p <= last; ++p) Blend(along, p, index, drawn.look.colour);
    }
  }

  // Where the piece starts, the volumes left or entered show their outline.
  void MarkBoundary(const VolumePath& path, G4double position, G4int along, G4int index) {
    std::size_t common = 0;
    while (common < path.size() && common < fPreviousPath.size() &&
           path[common] == fPreviousPath[common]) {
      ++common;
    }
    const G4int pixel = static_cast<G4int>(std::floor(position));
    for (const std::vector<DrawnLevel>* side : {&fPrevious, &fDrawn}) {
      for (const DrawnLevel& drawn : *side) {
        if (drawn.level >= common) Blend(along, pixel, index, OutlineColour(drawn.look));
      }
    }
  }

  Image& fImage;
  const Projection& fProjection;
  const SceneVolumes& fVolumes;
  const ViewParameters& fView;
  GeometryLine& fLine;
  std::vector<DrawnLevel> fDrawn, fPrevious;
  VolumePath fPreviousPath;
};

}  // namespace

void DrawSection(Image& image, const Projection& projection, const SceneVolumes& volumes,
                 const ViewParameters& view, GeometryLine& line) {
  SectionLines lines(image, projection, volumes, view, line);
  for (G4int row = 0; row < image.Height(); ++row) lines.Draw(0, row);
  for (G4int column = 0; column < image.Width(); ++column) lines.Draw(1, column);
}

}  // namespace detail
