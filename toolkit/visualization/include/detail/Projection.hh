// The camera of one picture: maps world points to pixels (x to the right, y down, with a depth
// along the line of sight) and pixels back to rays. The scene's bounding sphere (centre,
// radius), seen from the viewpoint direction, fills the smaller side of the picture at zoom 1.
// Orthogonal: parallel rays. Perspective: the eye sits where the sphere subtends the field half
// angle, at distance radius / sin(angle), and zooming narrows the field (tan angle / zoom).

#ifndef detail_Projection_hh
#define detail_Projection_hh

#include "G4ThreeVector.hh"
#include "detail/ViewParameters.hh"
#include "globals.hh"

namespace detail {

struct ScreenPoint {
  G4double x, y;   // pixels; pixel (i, j) covers [i, i + 1) x [j, j + 1)
  G4double depth;  // along the line of sight, larger is farther
};

class Projection {
 public:
  Projection(const ViewParameters& view, const G4ThreeVector& sceneCentre, G4double sceneRadius,
             G4int width, G4int height);

  G4int Width() const { return fWidth; }
  G4int Height() const { return fHeight; }
  // The point looked at, and unit vectors along the line of sight (from the camera into the
  // scene) and along the picture's right and up directions.
  const G4ThreeVector& Target() const { return fTarget; }
  const G4ThreeVector& LineOfSight() const { return fForward; }
  const G4ThreeVector& Right() const { return fRight; }
  const G4ThreeVector& Up() const { return fUp; }

  // False for a point not in front of the eye (perspective only).
  G4bool Project(const G4ThreeVector& point, ScreenPoint& screen) const;
  // The ray through the picture point (x, y): a start before the scene and a unit direction.
  void Ray(G4double x, G4double y, G4ThreeVector& origin, G4ThreeVector& direction) const;
  // Cuts the segment to the part in front of the eye; false if nothing is left.
  G4bool ClipToFront(G4ThreeVector& a, G4ThreeVector& b) const;

 private:
  G4int fWidth, fHeight;
  G4bool fPerspective;
  G4ThreeVector fTarget, fForward, fRight, fUp;
  G4ThreeVector fEye;          // perspective eye, or the plane the orthogonal rays start from
  G4double fPixelsPerLength;   // orthogonal
  G4double fPixelsPerTangent;  // perspective
  G4double fNear;              // perspective: nearest depth drawn
};

}  // namespace detail

#endif
