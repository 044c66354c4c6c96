/*
 * Builds a vacuum world that holds one slab of the given material, centred at the origin with its
 * faces normal to z. The slab is a cylinder of the given radius, or a box 2 m wide when the radius
 * is not positive. The slab's placement is kept in fSlab.
 */
#include "SlabDetector.hh"

#include <algorithm>

#include "G4Box.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4SystemOfUnits.hh"
#include "G4Tubs.hh"

namespace {

const double kBoxHalfWidth = 1. * m;

}  // namespace

SlabDetector::SlabDetector(G4Material* material, double thickness, double radius)
    : fMaterial(material), fThickness(thickness), fRadius(radius) {}

G4VPhysicalVolume* SlabDetector::Construct() {
  // The world is 1.5 times the slab's half width across and extends 1 m beyond each face. For
  // example a 10 mm slab gives a world half length of 1005 mm.
  const double halfWidth = fRadius > 0. ? fRadius : kBoxHalfWidth;
  auto* worldSolid =
      new G4Box("World", 1.5 * halfWidth, 1.5 * halfWidth, 0.5 * fThickness + 1. * m);
  auto* worldLog = new G4LogicalVolume(
      worldSolid, G4NistManager::Instance()->FindOrBuildMaterial("G4_Galactic"), "World");
  G4VPhysicalVolume* world =
      new G4PVPlacement(nullptr, G4ThreeVector(), worldLog, "World", nullptr, false, 0);
  G4VSolid* slabSolid = fRadius > 0. ? static_cast<G4VSolid*>(new G4Tubs(
                                           "Slab", 0., fRadius, 0.5 * fThickness, 0., 360. * deg))
                                     : static_cast<G4VSolid*>(new G4Box(
                                           "Slab", kBoxHalfWidth, kBoxHalfWidth, 0.5 * fThickness));
  auto* slabLog = new G4LogicalVolume(slabSolid, fMaterial, "Slab");
  fSlab = new G4PVPlacement(nullptr, G4ThreeVector(), slabLog, "Slab", worldLog, false, 0);
  return world;
}
