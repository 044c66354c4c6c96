/*
 * Maps between scene points and pixel positions for a camera aimed at the target. The camera is in
 * perspective when the view's field half-angle is positive and orthographic otherwise. The
 * constructor builds an orthonormal right/up/forward frame and the eye position. Project sends a
 * world point to pixels plus depth, Ray turns a pixel back into a world ray, and ClipToFront trims
 * a segment to the near plane before projecting. All three read the same frame and pixel scales,
 * so each inverts the others.
 */
#include "detail/Projection.hh"

#include <algorithm>
#include <cmath>

namespace detail {

Projection::Projection(const ViewParameters& view, const G4ThreeVector& sceneCentre,
                       G4double sceneRadius, G4int width, G4int height)
    : fWidth(width),
      fHeight(height),
      fPerspective(view.fieldHalfAngle > 0.),
      fTarget(sceneCentre + view.targetShift),
      fForward(-view.viewpointDirection.unit()) {
  fRight = fForward.cross(view.upVector);
  if (fRight.mag2() < 1e-12) fRight = fForward.orthogonal();  // up along the line of sight
  fRight = fRight.unit();
  // fUp is rebuilt from right and forward, so the frame stays orthogonal even when the given up
  // vector is not perpendicular to the line of sight.
  fUp = fRight.cross(fForward).unit();
  const G4double radius = sceneRadius > 0. ? sceneRadius : 1.;
  const G4double halfSide = 0.5 * std::min(width, height);
  if (fPerspective) {
    // At distance radius / sin(halfAngle), the bounding sphere just fits the field of view; e.g. a
    // half-angle of 30° puts the eye 2·radius from the target.
    const G4double distance = radius / std::sin(view.fieldHalfAngle);
    fEye = fTarget - distance * fForward;
    // With zoom 1, a direction at the field half-angle lands exactly halfSide pixels from the
    // centre, the edge of the shorter image side.
    fPixelsPerTangent = halfSide * view.zoomFactor / std::tan(view.fieldHalfAngle);
    fNear = 1e-3 * distance;
  } else {
    // Rays start well before anything in the scene, wherever the target was moved.
    fEye = fTarget - (4. * radius + view.targetShift.mag()) * fForward;
    // With zoom 1, the scene radius spans half the shorter image side; e.g. an 800x600 image with
    // radius 100 gives 300/100 = 3 pixels per unit length.
    fPixelsPerLength = halfSide * view.zoomFactor / radius;
    fPixelsPerTangent = 0.;
    fNear = 0.;
  }
}

G4bool Projection::Project(const G4ThreeVector& point, ScreenPoint& screen) const {
  const G4double depth = (point - fEye).dot(fForward);
  // Perspective points behind the near plane have no usable projection and are refused; an
  // orthographic projection accepts any depth.
  if (fPerspective && depth < fNear) return false;
  const G4double scale = fPerspective ? fPixelsPerTangent / depth : fPixelsPerLength;
  // The eye lies on the line of sight through the target, so offsets across it are the same.
  const G4ThreeVector offset = point - fTarget;
  screen = {0.5 * fWidth + scale * offset.dot(fRight), 0.5 * fHeight - scale * offset.dot(fUp),
            depth};
  return true;
}

void Projection::Ray(G4double x, G4double y, G4ThreeVector& origin,
                     G4ThreeVector& direction) const {
  const G4double sx = x - 0.5 * fWidth;
  const G4double sy = 0.5 * fHeight - y;
  if (fPerspective) {
    origin = fEye;
    // This inverts Project: the pixel offset divided by fPixelsPerTangent is the tangent of the
    // ray's angle along right and up.
    direction =
        (fForward + (sx / fPixelsPerTangent) * fRight + (sy / fPixelsPerTangent) * fUp).unit();
  } else {
    origin = fEye + (sx / fPixelsPerLength) * fRight + (sy / fPixelsPerLength) * fUp;
    direction = fForward;
  }
}

G4bool Projection::ClipToFront(G4ThreeVector& a, G4ThreeVector& b) const {
  if (!fPerspective) return true;
  const G4double da = (a - fEye).dot(fForward) - fNear;
  const G4double db = (b - fEye).dot(fForward) - fNear;
  if (da < 0. && db < 0.) return false;
  // Interpolates to where the signed distance to the near plane is zero; e.g. da = -1, db = 3
  // moves a a quarter of the way to b.
  if (da < 0.) a = a + (da / (da - db)) * (b - a);
  if (db < 0.) b = b + (db / (db - da)) * (a - b);
  return true;
}

}  // namespace detail
