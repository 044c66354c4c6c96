// The trajectory model that colours each trajectory by its charge, with Geant4's defaults:
// negative red, neutral green, positive blue, any other charge white. Its drawing context
// says whether the line is drawn and how wide, and whether the step points (the trajectory's
// points) and the auxiliary points (between them, on curved steps) are marked, in which size
// (pixels) and colour (Geant4's defaults: yellow step points, magenta auxiliary points).

#ifndef detail_DrawByCharge_hh
#define detail_DrawByCharge_hh

#include <map>

#include "G4Colour.hh"
#include "detail/Transients.hh"
#include "globals.hh"

class G4VTrajectory;

namespace detail {

class DrawByCharge {
 public:
  struct PointStyle {
    G4bool drawn;
    G4double size;
    G4Colour colour;
  };
  struct Context {
    G4bool drawLine = true;
    G4double lineWidth = 1.;
    PointStyle stepPoints{false, 2., G4Colour::Yellow()};
    PointStyle auxiliaryPoints{false, 2., G4Colour::Magenta()};
  };

  explicit DrawByCharge(const G4String& name);

  const G4String& Name() const { return fName; }
  Context& GetContext() { return fContext; }
  void Set(G4int charge, const G4Colour& colour) { fColours[charge] = colour; }
  const G4Colour& ColourOf(G4double charge) const;

  // Adds the trajectory's line and markers to the transients.
  void Draw(const G4VTrajectory& trajectory, Transients& transients) const;
  void Print(std::ostream& os) const;

 private:
  G4String fName;
  std::map<G4int, G4Colour> fColours;
  G4Colour fDefault = G4Colour::White();
  Context fContext;
};

}  // namespace detail

#endif
