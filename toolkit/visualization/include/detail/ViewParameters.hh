// How a viewer looks at its scene, as the /vis/viewer/set/ commands and /vis/viewer/zoom leave
// it: Geant4's view parameters with Geant4's defaults (looking along -z with y up, orthogonal
// projection, wireframe style, black background, 24 line segments per circle).

#ifndef detail_ViewParameters_hh
#define detail_ViewParameters_hh

#include "G4Colour.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

struct ViewParameters {
  enum class Style { wireframe, surface };

  G4ThreeVector viewpointDirection{0., 0., 1.};  // from the target towards the camera, unit
  G4ThreeVector upVector{0., 1., 0.};            // unit
  G4ThreeVector targetShift;                     // current target minus the scene's centre
  G4double zoomFactor = 1.;
  G4double fieldHalfAngle = 0.;  // 0: orthogonal projection
  Style style = Style::wireframe;
  G4bool sectioning = false;
  G4ThreeVector sectionPoint;
  G4ThreeVector sectionNormal{1., 0., 0.};  // unit
  G4Colour background = G4Colour::Black();
  G4Colour defaultColour = G4Colour::White();  // of volumes without their own attributes
  G4int lineSegmentsPerCircle = 24;
};

}  // namespace detail

#endif
