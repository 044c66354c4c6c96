/*
 * Tells whether a point lies inside or on the surface of the world solid used by the tracking
 * navigator.
 */
#include "G4VPrimaryGenerator.hh"

#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4TransportationManager.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"

G4bool G4VPrimaryGenerator::CheckVertexInsideWorld(const G4ThreeVector& pos) {
  const G4VPhysicalVolume* world = G4TransportationManager::GetTransportationManager()
                                       ->GetNavigatorForTracking()
                                       ->GetWorldVolume();
  // With no world volume set, no point counts as inside.
  if (world == nullptr) return false;
  // A point on the world's surface counts as inside.
  return world->GetLogicalVolume()->GetSolid()->Inside(pos) != kOutside;
}
