// A picture being drawn: 8-bit RGB pixels, rows from the top, with a depth per pixel for the
// surfaces drawn so far (infinite where none is). Colours are blended by their opacity; lines
// and markers may be hidden by nearer surfaces (depth test) or drawn over everything.

#ifndef detail_Image_hh
#define detail_Image_hh

#include <array>
#include <cstdint>
#include <vector>

#include "G4Colour.hh"
#include "detail/Projection.hh"
#include "globals.hh"

namespace detail {

class Image {
 public:
  using Rgb = std::array<std::uint8_t, 3>;

  Image(G4int width, G4int height, const G4Colour& background);

  G4int Width() const { return fWidth; }
  G4int Height() const { return fHeight; }
  const std::vector<std::uint8_t>& Pixels() const { return fPixels; }
  Rgb At(G4int x, G4int y) const;

  // Blends the colour over the pixel by its opacity; pixels outside the picture are ignored.
  void Blend(G4int x, G4int y, const G4Colour& colour);
  // Records an opaque surface at this depth, which hides lines drawn later behind it.
  void SetDepth(G4int x, G4int y, G4double depth) {
    if (Inside(x, y)) fDepth[Index(x, y)] = depth;
  }
  // A line of the given width in pixels; with depthTest, parts behind surfaces are hidden.
  void DrawLine(const ScreenPoint& a, const ScreenPoint& b, const G4Colour& colour, G4double width,
                G4bool depthTest);
  // A filled square marker centred on the point, size in pixels.
  void DrawSquare(const ScreenPoint& centre, const G4Colour& colour, G4double size,
                  G4bool depthTest);

 private:
  std::size_t Index(G4int x, G4int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(fWidth) +
           static_cast<std::size_t>(x);
  }
  G4bool Inside(G4int x, G4int y) const { return x >= 0 && y >= 0 && x < fWidth && y < fHeight; }
  void Stamp(G4double x, G4double y, G4double depth, G4int size, const G4Colour& colour,
             G4bool depthTest);

  G4int fWidth, fHeight;
  std::vector<std::uint8_t> fPixels;
  std::vector<G4double> fDepth;
};

}  // namespace detail

#endif
