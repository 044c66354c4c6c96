/*
 * Gives a step point's physical volume through its touchable, or null without one.
 */
#include "G4StepPoint.hh"

#include "G4VTouchable.hh"

G4VPhysicalVolume* G4StepPoint::GetPhysicalVolume() const {
  return fpTouchable ? fpTouchable->GetVolume() : nullptr;
}
