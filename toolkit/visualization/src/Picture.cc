/*
 * Composes one picture of the scene. The camera is fitted to the bounding sphere of the scene
 * volumes. Then, on the background, either a section view or surfaces with wireframe edges are
 * drawn, followed by transient lines and markers. Segments are clipped to the front of the camera
 * and projected before being rasterised, and any part that cannot be projected is dropped.
 */
#include "detail/Picture.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/GeometryLine.hh"
#include "detail/SectionView.hh"
#include "detail/SolidEdges.hh"
#include "detail/SurfaceView.hh"

namespace detail {

namespace {

void DrawSegment(Image& image, const Projection& projection, G4ThreeVector a, G4ThreeVector b,
                 const G4Colour& colour, G4double width, G4bool depthTest) {
  ScreenPoint from{}, to{};
  // The segment is cut to the part in front of the camera first; if that or either projection
  // fails, nothing is drawn.
  if (!projection.ClipToFront(a, b) || !projection.Project(a, from) || !projection.Project(b, to)) {
    return;
  }
  image.DrawLine(from, to, colour, width, depthTest);
}

void DrawEdges(Image& image, const Projection& projection, const SceneVolumes& volumes,
               const ViewParameters& view) {
  volumes.ForEachVolume([&](const PlacedVolume& placed) {
    const G4LogicalVolume& logical = *placed.volume->GetLogicalVolume();
    const VolumeLook look = LookOf(logical, view);
    // Only volumes that are both drawn and shown as wireframe get edges, drawn 1 pixel wide with
    // the depth test.
    if (!look.drawn || !look.wireframe) return;
    for (const Polyline3D& edge :
         SolidEdges(*logical.GetSolid(), view.lineSegmentsPerCircle, placed.toWorld)) {
      for (std::size_t i = 1; i < edge.size(); ++i) {
        DrawSegment(image, projection, edge[i - 1], edge[i], look.colour, 1., true);
      }
    }
  });
}

void DrawTransients(Image& image, const Projection& projection, const Transients& transients,
                    G4bool depthTest) {
  for (const Transients::Line& line : transients.lines) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      DrawSegment(image, projection, line.points[i - 1], line.points[i], line.colour, line.width,
                  depthTest);
    }
  }
  for (const Transients::Markers& markers : transients.markers) {
    for (const G4ThreeVector& point : markers.points) {
      ScreenPoint screen{};
      // Markers whose point cannot be projected are skipped.
      if (projection.Project(point, screen)) {
        image.DrawSquare(screen, markers.colour, markers.size, depthTest);
      }
    }
  }
}

}  // namespace

Projection CameraFor(const SceneVolumes& volumes, const ViewParameters& view, G4int width,
                     G4int height) {
  G4ThreeVector centre;
  G4double radius = 0.;
  // BoundingSphere fills centre and radius, and the projection is fitted to them.
  volumes.BoundingSphere(centre, radius);
  return Projection(view, centre, radius, width, height);
}

Image DrawPicture(const SceneVolumes& volumes, G4VPhysicalVolume& world, const ViewParameters& view,
                  const Transients& transients, G4int width, G4int height) {
  const Projection projection = CameraFor(volumes, view, width, height);
  Image image(width, height, view.background);
  // The line walker on the world is handed to whichever view is drawn.
  GeometryLine line(world);
  if (view.sectioning) {
    DrawSection(image, projection, volumes, view, line);
  } else {
    DrawSurfaces(image, projection, volumes, view, line);
    DrawEdges(image, projection, volumes, view);
  }
  // Transients are depth-tested only over surface pictures, not sections.
  DrawTransients(image, projection, transients, !view.sectioning);
  return image;
}

}  // namespace detail
