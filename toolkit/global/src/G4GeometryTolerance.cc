/*
 * Holds the cartesian, angular and radial tolerances as a singleton. The two length tolerances
 * start at 1e-9 mm and can be reset to 1e-11 of a world extent; the angular one stays fixed.
 */
#include "G4GeometryTolerance.hh"

#include "G4SystemOfUnits.hh"

G4GeometryTolerance* G4GeometryTolerance::GetInstance() {
  static G4GeometryTolerance instance;
  return &instance;
}

G4GeometryTolerance::G4GeometryTolerance()
    : fCarTolerance(1E-9 * mm), fAngTolerance(1E-9 * rad), fRadTolerance(1E-9 * mm) {}

void G4GeometryTolerance::SetSurfaceTolerance(G4double worldExtent) {
  fCarTolerance = 1E-11 * worldExtent;
  fRadTolerance = 1E-11 * worldExtent;
}
