/*
 * Stores how an object is drawn (visibility, daughter visibility, colour, line style and width, a
 * forced drawing style) and compares and prints these settings. The three force setters all go
 * through ForceStyle, which keeps at most one forced style at a time.
 */
#include "G4VisAttributes.hh"

#include <ostream>

G4VisAttributes::G4VisAttributes(G4bool visibility) : fVisible(visibility) {}

G4VisAttributes::G4VisAttributes(const G4Colour& colour) : fColour(colour) {}

G4VisAttributes::G4VisAttributes(G4bool visibility, const G4Colour& colour)
    : fVisible(visibility), fColour(colour) {}

// A single shared invisible instance, built on first use.
const G4VisAttributes& G4VisAttributes::GetInvisible() {
  static const G4VisAttributes invisible(false);
  return invisible;
}

// Turning a style on replaces any earlier forced style. Turning one off clears forcing only if it
// is the style now forced, so SetForceSolid(false) after SetForceWireframe(true) leaves wireframe
// forced.
void G4VisAttributes::ForceStyle(ForcedDrawingStyle style, G4bool force) {
  if (force) {
    fForceDrawingStyle = true;
    fForcedStyle = style;
  } else if (fForcedStyle == style) {
    fForceDrawingStyle = false;
  }
}

void G4VisAttributes::SetForceWireframe(G4bool force) {
  ForceStyle(wireframe, force);
}
void G4VisAttributes::SetForceSolid(G4bool force) {
  ForceStyle(solid, force);
}
void G4VisAttributes::SetForceCloud(G4bool force) {
  ForceStyle(cloud, force);
}

// fForcedStyle keeps its last value after forcing is cleared, so it is compared only while forcing
// is on.
G4bool G4VisAttributes::operator==(const G4VisAttributes& a) const {
  return fVisible == a.fVisible && fDaughtersInvisible == a.fDaughtersInvisible &&
         fColour == a.fColour && fLineStyle == a.fLineStyle && fLineWidth == a.fLineWidth &&
         fForceDrawingStyle == a.fForceDrawingStyle &&
         (!fForceDrawingStyle || fForcedStyle == a.fForcedStyle) &&
         fForceAuxEdgeVisible == a.fForceAuxEdgeVisible;
}

std::ostream& operator<<(std::ostream& os, const G4VisAttributes& a) {
  os << "G4VisAttributes: " << (a.fVisible ? "visible" : "invisible")
     << (a.fDaughtersInvisible ? ", daughters invisible" : "") << ", colour " << a.fColour;
  if (a.fForceDrawingStyle) {
    // Indexed by fForcedStyle, so this order must match ForcedDrawingStyle.
    static const char* names[] = {"wireframe", "solid", "cloud"};
    os << ", forced " << names[a.fForcedStyle];
  }
  return os;
}
