// MagneticFlight: the flight of a charged particle through a magnetic field up to a given
// path length or the first volume boundary, for the transportation. The path is integrated
// with fourth-order Runge-Kutta in the path length s (du/ds = q c / p  u x B, constant |p|);
// it is cut into chords whose sagitta stays below deltaChord (0.25 mm, Geant4's default),
// and each chord is asked of the navigator. A chord that meets a boundary is narrowed by
// bisection of the arc until the crossing is known to within deltaIntersection (the field
// manager's), the last navigator call being the one that finds it, so that the navigator
// relocates the track there.
#ifndef detail_MagneticFlight_hh
#define detail_MagneticFlight_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4Field;
class G4Navigator;

namespace detail {

struct FlightStart {
  G4ThreeVector position;
  G4ThreeVector direction;
  G4double time;
  G4double charge;    // eplus
  G4double momentum;  // MeV/c, > 0
  G4double velocity;  // mm/ns, > 0
};

struct FlightEnd {
  G4ThreeVector position;
  G4ThreeVector direction;
  G4double length = 0.;
  G4double startSafety = 0.;
  G4bool geometryLimited = false;
  // The flight used up its chords before reaching the length asked for (a looping track).
  G4bool looping = false;
};

FlightEnd FlyInField(G4Navigator& navigator, const G4Field& field, const FlightStart& start,
                     G4double maxLength, G4double deltaIntersection);

}  // namespace detail

#endif
