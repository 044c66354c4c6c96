/*
 * Holds an RGB picture of three bytes per pixel, with a depth value per pixel that starts at
 * infinity, and draws into it by alpha blending. Lines are clipped to the picture plus a margin,
 * then drawn as a row of square stamps, one per pixel along the major axis. Markers are single
 * stamps. Every write passes through Blend, which ignores pixels outside the picture. With
 * depthTest, a stamp skips pixels whose stored depth is smaller than its own.
 */
#include "detail/Image.hh"

#include <algorithm>
#include <cmath>
#include <limits>

namespace detail {

namespace {

std::uint8_t Mix(std::uint8_t below, G4double component, G4double alpha) {
  // For example, below 0, component 1 and alpha 0.5 give 127.5, which rounds to 128.
  const G4double value = alpha * 255. * component + (1. - alpha) * below;
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Cuts the segment a-b to the rectangle [xmin, xmax] x [ymin, ymax] (Liang-Barsky); false when
// it misses the rectangle. Keeps lines from far outside the picture cheap to draw.
G4bool ClipToRectangle(ScreenPoint& a, ScreenPoint& b, G4double xmin, G4double xmax, G4double ymin,
                       G4double ymax) {
  const G4double dx = b.x - a.x, dy = b.y - a.y;
  G4double t0 = 0., t1 = 1.;
  const G4double p[4] = {-dx, dx, -dy, dy};
  const G4double q[4] = {a.x - xmin, xmax - a.x, a.y - ymin, ymax - a.y};
  for (int i = 0; i < 4; ++i) {
    // A zero p means the segment runs parallel to that edge; it misses only when it starts outside
    // it.
    if (p[i] == 0.) {
      if (q[i] < 0.) return false;
      continue;
    }
    const G4double t = q[i] / p[i];
    // Negative p enters through the edge and raises t0; positive p leaves and lowers t1. For
    // example, a.x -10, b.x 10 and xmin 0 give t = -10 / -20 = 0.5.
    if (p[i] < 0.) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return false;
  // The start is copied because a is overwritten before b is computed; depth is interpolated along
  // with x and y.
  const ScreenPoint start = a;
  const auto at = [&](G4double t) {
    return ScreenPoint{start.x + t * dx, start.y + t * dy,
                       start.depth + t * (b.depth - start.depth)};
  };
  const ScreenPoint end = at(t1);
  a = at(t0);
  b = end;
  return true;
}

}  // namespace

Image::Image(G4int width, G4int height, const G4Colour& background)
    : fWidth(width),
      fHeight(height),
      fPixels(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      fDepth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             std::numeric_limits<G4double>::infinity()) {
  for (G4int y = 0; y < height; ++y) {
    for (G4int x = 0; x < width; ++x)
      Blend(x, y, G4Colour(background.GetRed(), background.GetGreen(), background.GetBlue(), 1.));
  }
}

Image::Rgb Image::At(G4int x, G4int y) const {
  const std::size_t i = 3 * Index(x, y);
  return {fPixels[i], fPixels[i + 1], fPixels[i + 2]};
}

void Image::Blend(G4int x, G4int y, const G4Colour& colour) {
  if (!Inside(x, y)) return;
  const G4double alpha = colour.GetAlpha();
  std::uint8_t* pixel = &fPixels[3 * Index(x, y)];
  pixel[0] = Mix(pixel[0], colour.GetRed(), alpha);
  pixel[1] = Mix(pixel[1], colour.GetGreen(), alpha);
  pixel[2] = Mix(pixel[2], colour.GetBlue(), alpha);
}

void Image::Stamp(G4double x, G4double y, G4double depth, G4int size, const G4Colour& colour,
                  G4bool depthTest) {
  // Centres a size-by-size square: size 3 at x 10.2 gives floor(9.2), so columns 9..11; size 2
  // gives floor(9.7), so columns 9..10.
  const G4int x0 = static_cast<G4int>(std::floor(x - 0.5 * (size - 1)));
  const G4int y0 = static_cast<G4int>(std::floor(y - 0.5 * (size - 1)));
  for (G4int j = y0; j < y0 + size; ++j) {
    for (G4int i = x0; i < x0 + size; ++i) {
      if (!Inside(i, j)) continue;
      // Equal depths pass the test.
      if (depthTest && depth > fDepth[Index(i, j)]) continue;
      Blend(i, j, colour);
    }
  }
}

void Image::DrawLine(const ScreenPoint& from, const ScreenPoint& to, const G4Colour& colour,
                     G4double width, G4bool depthTest) {
  ScreenPoint a = from, b = to;
  // The margin lets stamps centred just outside the picture still cover its edge pixels.
  const G4double margin = width + 1.;
  if (!ClipToRectangle(a, b, -margin, fWidth + margin, -margin, fHeight + margin)) return;
  const G4int size = std::max(1, static_cast<G4int>(std::lround(width)));
  const G4double length = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  // For example, (0,0) to (10,3) has length 10, so 10 steps and 11 samples.
  const G4int steps = std::max(1, static_cast<G4int>(std::ceil(length)));
  // One stamp per pixel along the major axis; a pixel covered twice at a joint is blended once
  // per stamp, which only shows for translucent colours.
  G4int lastX = std::numeric_limits<G4int>::min(), lastY = lastX;
  for (G4int i = 0; i <= steps; ++i) {
    const G4double t = static_cast<G4double>(i) / steps;
    const G4double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
    const G4int px = static_cast<G4int>(std::floor(x)), py = static_cast<G4int>(std::floor(y));
    // Consecutive samples in the same pixel are stamped only once.
    if (px == lastX && py == lastY) continue;
    lastX = px;
    lastY = py;
    Stamp(x, y, a.depth + t * (b.depth - a.depth), size, colour, depthTest);
  }
}

void Image::DrawSquare(const ScreenPoint& centre, const G4Colour& colour, G4double size,
                       G4bool depthTest) {
  // The size is rounded, and at least one pixel is drawn.
  Stamp(centre.x, centre.y, centre.depth, std::max(1, static_cast<G4int>(std::lround(size))),
        colour, depthTest);
}

}  // namespace detail
