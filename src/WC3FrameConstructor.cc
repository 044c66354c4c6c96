#include "WC3FrameConstructor.hh"

#include "G4Box.hh"
#include "G4Colour.hh"
#include "G4DisplacedSolid.hh"
#include "G4LogicalVolume.hh"
#include "G4PhysicalConstants.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4Tubs.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"

namespace {

// A G10 box (half-lengths in mm) moved outwards along x, so that turning its placement about the
// beam axis swings it around the frame.
G4LogicalVolume* OffsetBoxVolume(const G4String& name, G4double dx, G4double dy, G4double dz,
                                 G4double offsetX) {
  auto* solid = new G4DisplacedSolid(name, new G4Box(name, dx, dy, dz), nullptr,
                                     G4ThreeVector(offsetX, 0., 0.));
  return new G4LogicalVolume(solid, GeoConstructor::FindMaterial("G10"), name);
}

}  // namespace

WC3FrameConstructor::WC3FrameConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void WC3FrameConstructor::Init() {
  SetVisible(false);
  fMessenger = new GeoConstructorMessenger(this, nullptr);
}

G4LogicalVolume* WC3FrameConstructor::GetPiece() {
  auto* frameSolid = new G4SubtractionSolid(
      "wc3_frame", new G4Tubs("wc3_frame_intermediate", 157., 245.9625, 14., 0., twopi),
      new G4Tubs("wc3_frame_delete", 172.7, 245.9625, 12., 0., twopi), nullptr,
      G4ThreeVector(0., 0., 4.));
  auto* frame = new G4LogicalVolume(frameSolid, FindMaterial("G4_AIR"), "wc3_frame");
  frame->SetVisAttributes(MakeWireframeAttributes(G4Colour(0.5, 0.1, 0.1, 1.)));

  auto* ring = new G4LogicalVolume(new G4Tubs("wc3_ring", 157., 167., 1., 35. * deg, 110. * deg),
                                   FindMaterial("G10"), "wc3_ring");
  G4VisAttributes ringAttributes(G4Colour(1., 0., 0., 1.));
  ringAttributes.SetVisibility(true);
  ringAttributes.SetForceSolid(true);
  ring->SetVisAttributes(ringAttributes);

  // Ribs of three heights, standing in the wall, and the boards lying in the flange.
  G4LogicalVolume* ribs[3] = {OffsetBoxVolume("wc3_piece1", 0.8, 35.9, 13., 159.79),
                              OffsetBoxVolume("wc3_piece2", 0.8, 35.9, 11., 159.79),
                              OffsetBoxVolume("wc3_piece3", 0.8, 35.9, 9., 159.79)};
  const G4double ribZ[3] = {-1., -3., -5.};
  G4LogicalVolume* board = OffsetBoxVolume("wc3_board", 36.83, 35.9, 0.875, 197.42);

  // The arc segments span 35-145, 155-265 and 275-25 degrees in azimuth.
  PlaceOnAxis(ring, frame, 13., 0);
  PlaceOnAxis(ring, frame, 9., 1, RotationZ(-120. * deg));
  PlaceOnAxis(ring, frame, 5., 2, RotationZ(120. * deg));

  // Rib and board k stand at azimuth 50 + 40 k degrees, inside the arc of the rib's height (a
  // placement matrix turns the object by the opposite angle). The last angle is -10, not -370.
  for (G4int k = 0; k < 9; ++k) {
    const G4double angle = k < 8 ? -(50. + 40. * k) * deg : -10. * deg;
    G4RotationMatrix* rotation = RotationZ(angle);
    PlaceOnAxis(ribs[k / 3], frame, ribZ[k / 3], k % 3, rotation);
    PlaceOnAxis(board, frame, -13.125, k, rotation);
  }
  return frame;
}
