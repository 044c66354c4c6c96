/*
 * Fills a wire-chamber plane with count gas-filled strip cells, all attached to the given
 * sensitive detector. Each cell is a trapezoid whose parallel faces are the circle's chords at the
 * strip's two edges, so the cells together approximate the disc of the plane. Every cell shares
 * one rotation and takes its strip index as its copy number.
 */
#include "StripCells.hh"

#include <cmath>

#include "G4LogicalVolume.hh"
#include "G4PVPlacement.hh"
#include "G4Trd.hh"
#include "GeoConstructor.hh"

void StripCells::Place(G4LogicalVolume* plane, const G4String& name, G4int count, G4double pitch,
                       G4double radius, G4double halfThickness, G4VSensitiveDetector* detector) {
  // The rotation is built once and shared by all cells; an identity matrix becomes nullptr, so the
  // placements carry no matrix.
  const G4RotationMatrix cellFrame = GeoConstructor::stringToRotationMatrix("Z90,Y90").inverse();
  G4RotationMatrix* rotation =
      cellFrame.isIdentity() ? nullptr : GeoConstructor::SharedRotation(cellFrame);

  // Half-length of the chord at distance x from the centre; it needs |x| ≤ radius.
  const auto halfChord = [radius](G4double x) { return std::sqrt(radius * radius - x * x); };
  G4Material* gas = GeoConstructor::FindMaterial("WCGas");
  for (G4int j = 0; j < count; ++j) {
    // Example with count 48 and pitch 4.8 mm: strip 0 has edges at -115.2 and -110.4 mm, and strip
    // 47 has edges at 110.4 and 115.2 mm.
    const G4double lowEdge = pitch * (j - count / 2);
    const G4double highEdge = pitch * (j - count / 2 + 1);
    auto* solid = new G4Trd(name, halfChord(lowEdge), halfChord(highEdge), halfThickness,
                            halfThickness, pitch / 2.);
    auto* cell = new G4LogicalVolume(solid, gas, name);
    cell->SetSensitiveDetector(detector);
    // The cell centre is the midpoint of its edges: for j = 0 and count 48 it is 2.4 × (-47) =
    // -112.8 mm.
    const G4double centre = pitch / 2. * (2 * j - (count - 1));
    new G4PVPlacement(rotation, G4ThreeVector(centre, 0., 0.), cell, name, plane, false, j, false);
  }
}
