// How a volume is drawn: visibility, colour, forced drawing style (wireframe, solid) and
// whether its daughters are hidden. GetInvisible() is Geant4 11's shared invisible instance.

#ifndef G4VisAttributes_hh
#define G4VisAttributes_hh

#include <iosfwd>

#include "G4Colour.hh"
#include "globals.hh"

class G4VisAttributes {
 public:
  // One style field backs all three values, so at most one forced style is held at a time.
  enum ForcedDrawingStyle { wireframe, solid, cloud };
  enum LineStyle { unbroken, dashed, dotted };

  G4VisAttributes() = default;
  explicit G4VisAttributes(G4bool visibility);
  explicit G4VisAttributes(const G4Colour& colour);
  G4VisAttributes(G4bool visibility, const G4Colour& colour);

  static const G4VisAttributes& GetInvisible();

  void SetVisibility(G4bool visibility = true) { fVisible = visibility; }
  void SetDaughtersInvisible(G4bool daughtersInvisible = true) {
    fDaughtersInvisible = daughtersInvisible;
  }
  void SetColour(const G4Colour& colour) { fColour = colour; }
  // SetColor and GetColor are spellings of the colour accessors and use the same field.
  void SetColor(const G4Colour& colour) { fColour = colour; }
  void SetColour(G4double red, G4double green, G4double blue, G4double alpha = 1.) {
    fColour = G4Colour(red, green, blue, alpha);
  }
  void SetColor(G4double red, G4double green, G4double blue, G4double alpha = 1.) {
    SetColour(red, green, blue, alpha);
  }
  void SetLineStyle(LineStyle style) { fLineStyle = style; }
  void SetLineWidth(G4double width) { fLineWidth = width; }
  // These setters share fForceDrawingStyle and fForcedStyle, so only one forced style can be in
  // effect at once.
  void SetForceWireframe(G4bool force = true);
  void SetForceSolid(G4bool force = true);
  void SetForceCloud(G4bool force = true);
  void SetForceAuxEdgeVisible(G4bool visible = true) { fForceAuxEdgeVisible = visible; }

  G4bool IsVisible() const { return fVisible; }
  G4bool IsDaughtersInvisible() const { return fDaughtersInvisible; }
  const G4Colour& GetColour() const { return fColour; }
  const G4Colour& GetColor() const { return fColour; }
  LineStyle GetLineStyle() const { return fLineStyle; }
  G4double GetLineWidth() const { return fLineWidth; }
  // Tells whether a style is forced; GetForcedDrawingStyle() returns wireframe even when nothing
  // is forced, so check this flag first.
  G4bool IsForceDrawingStyle() const { return fForceDrawingStyle; }
  G4bool IsForceAuxEdgeVisible() const { return fForceAuxEdgeVisible; }
  ForcedDrawingStyle GetForcedDrawingStyle() const { return fForcedStyle; }
  // Requires both the flag and the style: an unforced object whose style field is still wireframe
  // gives false.
  G4bool IsForcedWireframe() const { return fForceDrawingStyle && fForcedStyle == wireframe; }
  G4bool IsForcedSolid() const { return fForceDrawingStyle && fForcedStyle == solid; }

  G4bool operator==(const G4VisAttributes& a) const;
  G4bool operator!=(const G4VisAttributes& a) const { return !(*this == a); }

  friend std::ostream& operator<<(std::ostream&, const G4VisAttributes&);

 private:
  void ForceStyle(ForcedDrawingStyle style, G4bool force);

  // Defaults: visible, daughters shown, default G4Colour (white, opaque, from its constructor
  // defaults), unbroken line of width 1, no forced style, auxiliary edges hidden.
  G4bool fVisible = true;
  G4bool fDaughtersInvisible = false;
  G4Colour fColour;
  LineStyle fLineStyle = unbroken;
  G4double fLineWidth = 1.;
  G4bool fForceDrawingStyle = false;
  ForcedDrawingStyle fForcedStyle = wireframe;
  G4bool fForceAuxEdgeVisible = false;
};

#endif
