// StripCells: the sensitive strips of a round wire plane. The plane (a gas disk) is cut along x
// into strips of equal pitch; each strip is a G4Trd whose two parallel faces are the half-chords
// of the plane's circle at the strip's edges, laid into the plane by the inverse of the rotation
// "Z90,Y90" (the trapezoid's z axis along the plane's x, its x along y, its y along z).

#ifndef StripCells_hh
#define StripCells_hh

#include "G4String.hh"
#include "G4Types.hh"

class G4LogicalVolume;
class G4VSensitiveDetector;

class StripCells {
 public:
  // Places `count` strips named `name` (copy numbers 0 to count - 1, from -x to +x) of the given
  // pitch into `plane`, a disk of `radius` and half-thickness `halfThickness`, each of "WCGas"
  // with `detector` attached. Lengths in mm.
  static void Place(G4LogicalVolume* plane, const G4String& name, G4int count, G4double pitch,
                    G4double radius, G4double halfThickness, G4VSensitiveDetector* detector);
};

#endif
