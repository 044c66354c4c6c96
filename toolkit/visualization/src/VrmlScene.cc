/*
 * Writes a VRML 2.0 text document for a scene: header, background, a viewpoint derived from the
 * view parameters, one wireframe line-set shape per drawn placed volume, then the transient lines
 * and the marker point sets. Volume edges come from SolidEdges and colours from LookOf. Each
 * colour is written as both diffuse and emissive. The whole document is returned as a string.
 */
#include "detail/VrmlScene.hh"

#include <cmath>
#include <sstream>

#include "CLHEP/Vector/Rotation.h"
#include "G4LogicalVolume.hh"
#include "G4SystemOfUnits.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/Picture.hh"
#include "detail/SolidEdges.hh"

namespace detail {

namespace {

// Field half angle of the viewpoint of an orthogonal view.
const G4double kDefaultHalfAngle = 22.5 * deg;

// A name as a VRML string or comment: quotes, backslashes and control characters dropped.
G4String Printable(const G4String& name) {
  // Keeps every byte of 0x20 or above except quotes and backslashes, so a name cannot end the
  // quoted string early.
  G4String clean;
  for (const char c : name) {
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) clean += c;
  }
  return clean;
}

// Three numbers as VRML writes vectors and colours.
struct Triple {
  // Holds only a reference, so a Triple is meant for use within the stream expression that creates
  // it.
  const G4ThreeVector& v;
};
std::ostream& operator<<(std::ostream& os, const Triple& t) {
  return os << t.v.x() << ' ' << t.v.y() << ' ' << t.v.z();
}

void WriteAppearance(std::ostream& os, const G4Colour& colour) {
  const G4ThreeVector rgb(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
  // Transparency is 1 minus the alpha, so an opaque colour (alpha 1) writes 0.
  os << "  appearance Appearance { material Material { diffuseColor " << Triple{rgb}
     << " emissiveColor " << Triple{rgb} << " transparency " << 1. - colour.GetAlpha() << " } }\n";
}

// All points go into one coordinate list and the indices run on across polylines, each line ending
// with -1. For example, lines of 3 and 2 points give "0, 1, 2, -1," and "3, 4, -1,".
void WriteLines(std::ostream& os, const std::vector<Polyline3D>& lines, const G4Colour& colour) {
  os << "Shape {\n";
  WriteAppearance(os, colour);
  os << "  geometry IndexedLineSet {\n    coord Coordinate { point [\n";
  for (const Polyline3D& line : lines) {
    for (const G4ThreeVector& point : line) os << "      " << Triple{point} << ",\n";
  }
  os << "    ] }\n    coordIndex [\n";
  std::size_t index = 0;
  for (const Polyline3D& line : lines) {
    os << "     ";
    for (std::size_t i = 0; i < line.size(); ++i) os << ' ' << index++ << ',';
    os << " -1,\n";
  }
  os << "    ]\n  }\n}\n";
}

void WriteViewpoint(std::ostream& os, const SceneVolumes& volumes, const ViewParameters& view) {
  G4ThreeVector centre;
  G4double radius = 0.;
  volumes.BoundingSphere(centre, radius);
  const Projection camera = CameraFor(volumes, view, 1, 1);
  const G4double half = view.fieldHalfAngle > 0. ? view.fieldHalfAngle : kDefaultHalfAngle;
  // The distance puts the bounding sphere just inside the half angle. For example, a radius of 100
  // mm at 30 degrees gives 200 mm, and a zero radius is treated as 1 mm.
  const G4double distance = (radius > 0. ? radius : 1.) / std::sin(half);
  const G4ThreeVector position = camera.Target() - distance * camera.LineOfSight();
  // The VRML camera looks along -z with +y up; turn it onto the viewer's camera.
  const CLHEP::HepRotation turn(camera.Right(), camera.Up(), -camera.LineOfSight());
  G4double angle = 0.;
  CLHEP::Hep3Vector axis;
  turn.getAngleAxis(angle, axis);
  // Zoom narrows the field of view. For example, at 30 degrees with zoom 2 the half angle becomes
  // atan(0.577 / 2), about 16.1 degrees, so the field is about 32.2 degrees.
  os << "Viewpoint {\n  position " << Triple{position} << "\n  orientation " << Triple{axis} << ' '
     << angle << "\n  fieldOfView " << 2. * std::atan(std::tan(half) / view.zoomFactor)
     << "\n  description \"viewer\"\n}\n";
}

}  // namespace

std::string VrmlScene(const G4String& title, const SceneVolumes& volumes,
                      const ViewParameters& view, const Transients& transients) {
  std::ostringstream os;
  os << "#VRML V2.0 utf8\n# Lengths in mm.\n"
     << "WorldInfo { title \"" << Printable(title) << "\" }\n"
     << "NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] headlight TRUE }\n"
     << "Background { skyColor [ " << Triple{view.background} << " ] }\n";
  WriteViewpoint(os, volumes, view);
  volumes.ForEachVolume([&](const PlacedVolume& placed) {
    const G4LogicalVolume& logical = *placed.volume->GetLogicalVolume();
    const VolumeLook look = LookOf(logical, view);
    // Volumes whose look is not drawn get neither the name comment nor a shape.
    if (!look.drawn) return;
    os << "# " << Printable(placed.volume->GetName()) << ':' << placed.copyNo << '\n';
    WriteLines(os, SolidEdges(*logical.GetSolid(), view.lineSegmentsPerCircle, placed.toWorld),
               look.colour);
  });
  // Each transient line becomes its own shape with its own colour.
  for (const Transients::Line& line : transients.lines) WriteLines(os, {line.points}, line.colour);
  for (const Transients::Markers& markers : transients.markers) {
    os << "Shape {\n";
    WriteAppearance(os, markers.colour);
    os << "  geometry PointSet { coord Coordinate { point [\n";
    for (const G4ThreeVector& point : markers.points) os << "    " << Triple{point} << ",\n";
    os << "  ] } }\n}\n";
  }
  return os.str();
}

}  // namespace detail
