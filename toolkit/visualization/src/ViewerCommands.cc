/*
 * Registers the /vis/viewer/ and /vis/viewer/set/ commands and turns their parameter strings into
 * changes to the current viewer's view parameters. SetNewValue is the single entry point. It
 * refuses every command while there is no current viewer, sends flush and update to the session's
 * ShowView, and hands every other command to Apply. Apply picks the handler by comparing the
 * command pointer with the owned command objects. Each setter returns an empty string on success
 * or a message for RefuseIfAny, and checks its input before writing, so a refused command leaves
 * the view as it was.
 */
#include "detail/ViewerCommands.hh"

#include <cmath>
#include <sstream>

#include "G4SystemOfUnits.hh"
#include "G4UIcmdWith3Vector.hh"
#include "G4UIcmdWith3VectorAndUnit.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4VisManager.hh"
#include "detail/ColourValue.hh"
#include "detail/CommandHelpers.hh"
#include "detail/VisSession.hh"

namespace detail {

namespace {

// The value of a number and a unit of the given category, or why they are no such value.
G4String Dimensioned(G4double number, const G4String& unit, const char* category, G4double& value) {
  // Checks the unit's category first and leaves value untouched when it is wrong. For example,
  // "cm" with "Length" passes, and with number 2 value becomes 20, since Geant4 lengths are in
  // millimetres.
  if (G4UIcommand::CategoryOf(unit) != category) {
    return "\"" + unit + "\" is not a unit of " + G4String(category);
  }
  // An empty returned string means success; callers test it with empty().
  value = number * G4UIcommand::ValueOf(unit);
  return G4String();
}

std::unique_ptr<G4UIcommand> MakeCommand(const char* path, G4UImessenger* messenger,
                                         const char* guidance) {
  // Returns an owned command with its first guidance line; callers append further lines and
  // parameters.
  auto command = std::make_unique<G4UIcommand>(path, messenger);
  command->SetGuidance(guidance);
  return command;
}

}  // namespace

// Only a reference to the session is kept, so the session must outlive these commands.
ViewerCommands::ViewerCommands(VisSession& session) : fSession(session) {
  fDirectory = std::make_unique<G4UIdirectory>("/vis/viewer/");
  fDirectory->SetGuidance("Operations on Geant4 viewers.");
  fSetDirectory = std::make_unique<G4UIdirectory>("/vis/viewer/set/");
  fSetDirectory->SetGuidance("Set view parameters of current viewer.");

  fViewpointThetaPhi = MakeCommand("/vis/viewer/set/viewpointThetaPhi", this,
                                   "Set direction from target to camera.");
  fViewpointThetaPhi->SetGuidance("Also changes lightpoint direction if lights are set to move");
  fViewpointThetaPhi->SetGuidance(
      "with camera: the direction is (sin t cos p, sin t sin p, cos t).");
  // Theta and phi are read in the unit given by the third parameter; by default they are 60 and 45
  // degrees.
  AddParameter(*fViewpointThetaPhi, "theta", 'd', true, "60");
  AddParameter(*fViewpointThetaPhi, "phi", 'd', true, "45");
  AddParameter(*fViewpointThetaPhi, "unit", 's', true, "deg");

  auto viewpoint = std::make_unique<G4UIcmdWith3Vector>("/vis/viewer/set/viewpointVector", this);
  viewpoint->SetGuidance("Set direction from target to camera.");
  viewpoint->SetParameterName("x", "y", "z", true);
  viewpoint->SetDefaultValue(G4ThreeVector(1., 1., 1.));
  // The concrete command type is kept locally so its vector-specific setters can be called; the
  // member only needs the base pointer, which Apply compares.
  fViewpointVector = std::move(viewpoint);

  auto up = std::make_unique<G4UIcmdWith3Vector>("/vis/viewer/set/upVector", this);
  up->SetGuidance("Defines the picture's up direction (projected on the picture).");
  up->SetParameterName("x", "y", "z", true);
  up->SetDefaultValue(G4ThreeVector(0., 1., 0.));
  fUpVector = std::move(up);

  auto target = std::make_unique<G4UIcmdWith3VectorAndUnit>("/vis/viewer/set/targetPoint", this);
  target->SetGuidance("Set target point: the point at the centre of the picture.");
  target->SetGuidance("Given in world coordinates; it moves with the scene's centre afterwards.");
  // The target point is not omittable, so the command needs all three coordinates.
  target->SetParameterName("x", "y", "z", false);
  target->SetUnitCategory("Length");
  target->SetDefaultUnit("m");
  fTargetPoint = std::move(target);

  fStyle = MakeCommand("/vis/viewer/set/style", this, "Set style of drawing.");
  fStyle->SetGuidance("w[ireframe]: edges of the volumes; s[urface]: surfaces, hidden parts");
  fStyle->SetGuidance("removed. Volumes with a forced style keep it.");
  AddParameter(*fStyle, "style", 's', false);

  fSectionPlane =
      MakeCommand("/vis/viewer/set/sectionPlane", this, "Set plane for drawing section (DCUT).");
  fSectionPlane->SetGuidance("E.g., for a y-z plane at x = 1 cm:");
  fSectionPlane->SetGuidance("\"/vis/viewer/set/sectionPlane on 1 0 0 cm 1 0 0\".");
  fSectionPlane->SetGuidance("The picture then shows the cut of every volume by the plane.");
  // The selector is limited to "on" and "off"; with "off" SetSectionPlane ignores the other seven
  // values.
  AddParameter(*fSectionPlane, "Selector", 's', true, "on", "on off");
  AddParameter(*fSectionPlane, "x", 'd', true, "0");
  AddParameter(*fSectionPlane, "y", 'd', true, "0");
  AddParameter(*fSectionPlane, "z", 'd', true, "0");
  AddParameter(*fSectionPlane, "unit", 's', true, "m");
  AddParameter(*fSectionPlane, "nx", 'd', true, "1");
  AddParameter(*fSectionPlane, "ny", 'd', true, "0");
  AddParameter(*fSectionPlane, "nz", 'd', true, "0");

  fProjection = MakeCommand("/vis/viewer/set/projection", this,
                            "Set projection style: o[rthogonal] or p[erspective].");
  fProjection->SetGuidance("A perspective projection takes a field half angle.");
  AddParameter(*fProjection, "projection", 's', true, "orthogonal");
  AddParameter(*fProjection, "field-half-angle", 'd', true, "30");
  AddParameter(*fProjection, "unit", 's', true, "deg");

  fBackground = MakeCommand("/vis/viewer/set/background", this, "Set background colour.");
  fBackground->SetGuidance("A colour name (white, black, grey, ...) or red green blue [opacity].");
  AddParameter(*fBackground, "red_or_string", 's', true, "0 0 0 1");

  auto segments =
      std::make_unique<G4UIcmdWithAnInteger>("/vis/viewer/set/lineSegmentsPerCircle", this);
  segments->SetGuidance("Number of sides per circle in polygon approximation.");
  segments->SetParameterName("number", true);
  segments->SetDefaultValue(24);
  // The UI checks this range before SetNewValue runs, so Apply stores the integer without further
  // checks.
  segments->SetRange("number >= 3 && number <= 3600");
  fLineSegments = std::move(segments);

  fZoom = MakeCommand("/vis/viewer/zoom", this,
                      "Incremental zoom: multiplies the current magnification by this factor.");
  AddParameter(*fZoom, "multiplier", 'd', true, "1");
  // The ranges keep the zoom factor strictly positive, which the field-of-view division in the
  // VRML viewpoint relies on.
  fZoom->SetRange("multiplier > 0 && multiplier <= 1e6");
  fZoomTo = MakeCommand("/vis/viewer/zoomTo", this,
                        "Absolute zoom: magnifies the standard view by this factor.");
  AddParameter(*fZoomTo, "factor", 'd', true, "1");
  fZoomTo->SetRange("factor > 0 && factor <= 1e6");

  // Flush and update take no parameters, and SetNewValue sends both to the same session call.
  fFlush = MakeCommand("/vis/viewer/flush", this, "Draws the view and writes the viewer's file.");
  fFlush->SetGuidance("Each flush writes a new file (the index in the name counts them).");
  fUpdate = MakeCommand("/vis/viewer/update", this,
                        "Triggers the file output of the current viewer, as flush does.");
}

ViewerCommands::~ViewerCommands() = default;

G4String ViewerCommands::SetViewpoint(ViewParameters& view, const G4ThreeVector& direction) {
  if (direction.mag2() == 0.) return "the viewpoint direction is the zero vector";
  view.viewpointDirection = direction.unit();
  if (std::fabs(view.viewpointDirection.dot(view.upVector)) > 0.9999 &&
      G4VisManager::GetVerbosity() >= G4VisManager::warnings) {
    G4cout << "WARNING: Viewpoint direction is very close to the up vector direction."
           << "\n  Change the up vector (/vis/viewer/set/upVector)." << G4endl;
  }
  return G4String();
}

// Stores the target as an offset from the current scene centre, so the target follows the centre
// when the scene changes. For example, "1 0 0 m" with the centre at the origin gives a shift of
// (1000, 0, 0) mm. This fails when there is no scene or no geometry.
G4String ViewerCommands::SetTargetPoint(ViewParameters& view, const G4String& values) const {
  G4ThreeVector centre;
  if (!fSession.SceneCentre(centre)) return "there is no scene with a geometry to aim at";
  view.targetShift = G4UIcmdWith3VectorAndUnit::GetNew3VectorValue(values) - centre;
  return G4String();
}

G4String ViewerCommands::SetStyle(ViewParameters& view, const G4String& style) {
  // Only the first character counts, so "w", "wire" and "wxyz" all select wireframe. An empty
  // string maps to ' ' and gets the default message.
  switch (style.empty() ? ' ' : style[0]) {
    case 'w':
      view.style = ViewParameters::Style::wireframe;
      return G4String();
    case 's':
      view.style = ViewParameters::Style::surface;
      return G4String();
    case 'c':
      return "the cloud style is not available in this toolkit";
    default:
      return "style \"" + style + "\" is not w[ireframe] or s[urface]";
  }
}

// Reads the eight words in their order. "off" is tested before anything else is validated.
// Otherwise the unit factor comes from Dimensioned with 1. For example, "on 1 0 0 cm 1 0 0" gives
// a scale of 10, a point of (10, 0, 0) mm and a normal of (1, 0, 0).
G4String ViewerCommands::SetSectionPlane(ViewParameters& view, const G4String& values) {
  std::istringstream in(values);
  G4String selector, unit;
  G4double x = 0., y = 0., z = 0., nx = 0., ny = 0., nz = 0.;
  in >> selector >> x >> y >> z >> unit >> nx >> ny >> nz;
  if (selector == "off") {
    view.sectioning = false;
    return G4String();
  }
  G4double scale = 0.;
  const G4String error = Dimensioned(1., unit, "Length", scale);
  if (!error.empty()) return error;
  const G4ThreeVector normal(nx, ny, nz);
  if (normal.mag2() == 0.) return "the plane's normal is the zero vector";
  view.sectioning = true;
  view.sectionPoint = scale * G4ThreeVector(x, y, z);
  view.sectionNormal = normal.unit();
  return G4String();
}

// A half angle of 0 encodes the orthogonal projection; List and the VRML viewpoint both test
// fieldHalfAngle > 0 for perspective.
G4String ViewerCommands::SetProjection(ViewParameters& view, const G4String& values) {
  std::istringstream in(values);
  G4String kind, unit;
  G4double angle = 0.;
  in >> kind >> angle >> unit;
  if (!kind.empty() && kind[0] == 'o') {
    view.fieldHalfAngle = 0.;
    return G4String();
  }
  if (kind.empty() || kind[0] != 'p') {
    return "projection \"" + kind + "\" is not o[rthogonal] or p[erspective]";
  }
  G4double halfAngle = 0.;
  const G4String error = Dimensioned(angle, unit, "Angle", halfAngle);
  if (!error.empty()) return error;
  // The angle must be strictly inside 0 to 89 degrees, so "p 0 deg" and "p 90 deg" are refused,
  // while "p 30 deg" stores 30*deg in radians.
  if (!(halfAngle > 0. && halfAngle < 89. * deg)) {
    return "the field half angle must lie between 0 and 89 degrees";
  }
  view.fieldHalfAngle = halfAngle;
  return G4String();
}

// Const because it changes only the view passed in. Every branch returns a message string, empty
// on success.
G4String ViewerCommands::Apply(G4UIcommand* command, const G4String& values,
                               ViewParameters& view) const {
  std::istringstream in(values);
  if (command == fViewpointThetaPhi.get()) {
    G4double theta = 0., phi = 0., scale = 0.;
    G4String unit;
    in >> theta >> phi >> unit;
    const G4String error = Dimensioned(1., unit, "Angle", scale);
    if (!error.empty()) return error;
    theta *= scale;
    phi *= scale;
    return SetViewpoint(view, G4ThreeVector(std::sin(theta) * std::cos(phi),
                                            std::sin(theta) * std::sin(phi), std::cos(theta)));
  }
  if (command == fViewpointVector.get()) {
    return SetViewpoint(view, G4UIcmdWith3Vector::GetNew3VectorValue(values));
  }
  // The up vector is normalised, but unlike SetViewpoint there is no warning when it nearly
  // matches the viewpoint direction.
  if (command == fUpVector.get()) {
    const G4ThreeVector up = G4UIcmdWith3Vector::GetNew3VectorValue(values);
    if (up.mag2() == 0.) return "the up vector is the zero vector";
    view.upVector = up.unit();
    return G4String();
  }
  if (command == fTargetPoint.get()) return SetTargetPoint(view, values);
  if (command == fStyle.get()) return SetStyle(view, values);
  if (command == fSectionPlane.get()) return SetSectionPlane(view, values);
  if (command == fProjection.get()) return SetProjection(view, values);
  // The background is replaced only when ParseColour reports no error.
  if (command == fBackground.get()) {
    G4Colour colour;
    const G4String error = ParseColour(values, colour);
    if (error.empty()) view.background = colour;
    return error;
  }
  // These three rely on the ranges set in the constructor and never return a message. Zoom
  // multiplies, so "zoom 2" twice gives 4, while zoomTo replaces the factor, so "zoomTo 1" returns
  // to the standard view.
  if (command == fLineSegments.get()) {
    view.lineSegmentsPerCircle = G4UIcommand::ConvertToInt(values);
  } else if (command == fZoom.get()) {
    view.zoomFactor *= G4UIcommand::ConvertToDouble(values);
  } else if (command == fZoomTo.get()) {
    view.zoomFactor = G4UIcommand::ConvertToDouble(values);
  }
  // A command matching none of the branches falls through here and counts as accepted.
  return G4String();
}

void ViewerCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  // The viewer is checked first, so flush and update are refused too when no viewer exists.
  Viewer* viewer = fSession.CurrentViewer();
  if (viewer == nullptr) {
    Refuse(*command, "there is no current viewer (/vis/open makes one)");
  } else if (command == fFlush.get() || command == fUpdate.get()) {
    RefuseIfAny(*command, fSession.ShowView());
  } else {
    RefuseIfAny(*command, Apply(command, newValue, viewer->View()));
  }
}

}  // namespace detail
