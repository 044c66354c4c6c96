// MagneticFlight: a charged particle's flight through a magnetic field up to a length or the
// first boundary: Runge-Kutta (4th order) in path length, du/ds = q c / p u x B; chords of at
// most 0.25 mm sagitta (Geant4's delta chord) asked of the navigator; a crossing narrowed by
// bisection to deltaIntersection, the last navigator call finding it so that the track is
// relocated there.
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
