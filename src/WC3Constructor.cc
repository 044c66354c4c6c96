/*
 * Builds the third wire chamber as a stack of tubes: an air envelope holding a gas layer,
 * aluminium and G10 covers and spacers, mylar foils and three gas planes turned by 180, 60 and -60
 * degrees. StripCells splits the planes into strip cells. Init runs from the constructor, hides
 * the module and creates the "wireChamberSD" detector, which GetPiece later gives to the cells.
 * GetPiece returns the envelope for the caller to place.
 */
#include "WC3Constructor.hh"

#include "G4Colour.hh"
#include "G4LogicalVolume.hh"
#include "G4SystemOfUnits.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"
#include "SensitiveDetectorFactory.hh"
#include "StripCells.hh"

WC3Constructor::WC3Constructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void WC3Constructor::Init() {
  SetVisible(false);
  // The detector is made once here, and every later GetPiece attaches the same detector to the
  // cells.
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("wireChamberSD"));
  fMessenger = new GeoConstructorMessenger(this, nullptr);
}

G4LogicalVolume* WC3Constructor::GetPiece() {
  const G4VisAttributes attributes = MakeWireframeAttributes(G4Colour(0.5, 0.1, 0.1, 1.));

  // Half-lengths in mm.
  G4LogicalVolume* envelope = MakeTubsVolume("wc3_envelope", 0., 157., 12., "G4_AIR");
  // The envelope spans -12 to 12 mm and the gas -8 to 8 mm; the aluminium covers at ±10 mm, with
  // half-length 2 mm, fill 8 to 12 mm on each side.
  G4LogicalVolume* gas = MakeTubsVolume("wc3_gas", 0., 157., 8., "WCGas");
  G4LogicalVolume* alCover = MakeTubsVolume("wc3_AlCover", 123.6, 157., 2., "G4_Al");
  G4LogicalVolume* alSpacer = MakeTubsVolume("wc3_AlSpacer", 135.75, 147.75, 0.875, "G4_Al");
  G4LogicalVolume* g10Cover = MakeTubsVolume("wc3_G10Cover", 147.75, 157., 8., "G10");
  G4LogicalVolume* g10SpacerA = MakeTubsVolume("wc3_G10SpacerA", 123.6, 147.75, 1., "G10");
  G4LogicalVolume* g10SpacerB = MakeTubsVolume("wc3_G10SpacerB", 135.75, 147.75, 1., "G10");
  G4LogicalVolume* foil = MakeTubsVolume("wc3_foil", 0., 135.75, 0.0254, "G4_MYLAR");
  // Plane half-length 1.9746 plus foil half-length 0.0254 is 2 mm, so a plane 2 mm from a foil
  // touches it. For example, the plane at -4.0254 spans -6.0 to -2.0508 mm and meets the foils at
  // -6.0254 and -2.0254.
  G4LogicalVolume* plane = MakeTubsVolume("wc3_plane", 0., 123.6, 1.9746, "WCGas");
  for (G4LogicalVolume* volume :
       {envelope, gas, alCover, alSpacer, g10Cover, g10SpacerA, g10SpacerB, foil, plane}) {
    volume->SetVisAttributes(attributes);
  }

  PlaceOnAxis(gas, envelope, 0., 0);
  PlaceOnAxis(alCover, envelope, -10., 0);
  PlaceOnAxis(alCover, envelope, 10., 1);
  // Aluminium spacers at -7, -3, 1 and 5 mm alternate with G10 spacers at -5, -1, 3 and 7 mm. The
  // A rings reach in to the plane's 123.6 mm radius, and the others stop at 135.75 mm.
  PlaceOnAxis(alSpacer, gas, -7., 0);
  PlaceOnAxis(alSpacer, gas, -3., 1);
  PlaceOnAxis(alSpacer, gas, 1., 2);
  PlaceOnAxis(alSpacer, gas, 5., 3);
  PlaceOnAxis(g10Cover, gas, 0., 0);
  PlaceOnAxis(g10SpacerA, gas, -5., 0);
  PlaceOnAxis(g10SpacerA, gas, -1., 1);
  PlaceOnAxis(g10SpacerA, gas, 3., 2);
  PlaceOnAxis(g10SpacerB, gas, 7., 3);
  // Foils and planes alternate at a 2 mm pitch; two more foils close the gas at its ends.
  PlaceOnAxis(foil, gas, -7.9746, 0);
  PlaceOnAxis(foil, gas, -6.0254, 1);
  // Only the planes are rotated, and their copy numbers 0, 1 and 2 tell them apart.
  PlaceOnAxis(plane, gas, -4.0254, 0, RotationZ(180. * deg));
  PlaceOnAxis(foil, gas, -2.0254, 2);
  PlaceOnAxis(plane, gas, -0.0254, 1, RotationZ(60. * deg));
  PlaceOnAxis(foil, gas, 1.9746, 3);
  PlaceOnAxis(plane, gas, 3.9746, 2, RotationZ(-60. * deg));
  PlaceOnAxis(foil, gas, 5.9746, 4);
  PlaceOnAxis(foil, gas, 7.9746, 5);

  // 48 strips of 4.8 mm across the 123.6 mm radius of the plane.
  StripCells::Place(plane, "Cell", 48, 4.8 * mm, 123.6 * mm, 1.9746 * mm, GetSensitiveDetector());
  return envelope;
}
