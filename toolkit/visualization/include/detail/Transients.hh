// What is drawn for the events on top of the scene's volumes: trajectory lines and step-point
// markers from the trajectory model, and solids handed to G4VVisManager::Draw (hits, for
// example), in world coordinates. A viewer keeps them until the next event replaces them
// (refresh) or a new run starts (accumulate).

#ifndef detail_Transients_hh
#define detail_Transients_hh

#include <vector>

#include "G4Colour.hh"
#include "G4ThreeVector.hh"
#include "detail/SolidEdges.hh"
#include "globals.hh"

namespace detail {

struct Transients {
  struct Line {
    Polyline3D points;
    G4Colour colour;
    G4double width;  // pixels
  };
  struct Markers {
    std::vector<G4ThreeVector> points;
    G4Colour colour;
    G4double size;  // pixels
  };

  std::vector<Line> lines;
  std::vector<Markers> markers;

  void Clear() {
    lines.clear();
    markers.clear();
  }
};

}  // namespace detail

#endif
