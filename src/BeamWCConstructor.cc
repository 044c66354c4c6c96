/*
 * Builds the beam wire chamber as an air envelope holding a veto scintillator ring, an aluminium
 * flange, two aluminium windows with Mylar foils, and a gas volume. Inside the gas, six planes
 * follow one another at a fixed pitch, each held between two foils and framed by G10 rings and
 * aluminium spacers. StripCells divides each plane into strips tied to the wire-chamber sensitive
 * detector made in Init.
 */
#include "BeamWCConstructor.hh"

#include "G4Colour.hh"
#include "G4LogicalVolume.hh"
#include "G4SystemOfUnits.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"
#include "SensitiveDetectorFactory.hh"
#include "StripCells.hh"

BeamWCConstructor::BeamWCConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void BeamWCConstructor::Init() {
  SetVisible(false);
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("wireChamberSD"));
  fMessenger = new GeoConstructorMessenger(this, nullptr);
}

G4LogicalVolume* BeamWCConstructor::GetPiece() {
  const G4VisAttributes attributes = MakeWireframeAttributes(G4Colour(0.5, 0.1, 0.1, 1.));

  // Half-lengths in mm.
  G4LogicalVolume* envelope = MakeTubsVolume("beamWC_envelope", 0., 66.675, 54.141, "G4_AIR");
  G4LogicalVolume* gas = MakeTubsVolume("beamWC_gas", 0., 66.675, 43.7015, "WCGas");
  G4LogicalVolume* veto = MakeTubsVolume("v1VetoScint", 40., 52., 1.5875, "Scintillator");
  G4LogicalVolume* flange = MakeTubsVolume("beamWC_AlFlange", 50.8, 58.312, 1.5875, "G4_Al");
  G4LogicalVolume* window = MakeTubsVolume("beamWC_AlWindow", 0., 66.675, 3.175, "G4_Al");
  G4LogicalVolume* windowAir = MakeTubsVolume("beamWC_AlWindowAir", 0., 50.8, 3.1625, "G4_AIR");
  G4LogicalVolume* windowFoil = MakeTubsVolume("beamWC_MylarWindow", 0., 50.8, 0.0125, "G4_MYLAR");
  G4LogicalVolume* spacer = MakeTubsVolume("beamWC_AlSpacer", 50.8, 66.675, 5.5625, "G4_Al");
  G4LogicalVolume* ring = MakeTubsVolume("beamWC_G10Ring", 50.8, 66.675, 0.794, "G10");
  G4LogicalVolume* plane = MakeTubsVolume("beamWC_plane", 0., 50.8, 1.582, "WCGas");
  G4LogicalVolume* planeFoil = MakeTubsVolume("beamWC_mylar", 0., 50.8, 0.003, "G4_MYLAR");
  for (G4LogicalVolume* volume : {envelope, gas, veto, flange, window, windowAir, windowFoil,
                                  spacer, ring, plane, planeFoil}) {
    volume->SetVisAttributes(attributes);
  }

  // Centred at 4.0895 with half-length 43.7015, the gas spans -39.612 to 47.791 mm. It meets the
  // upstream window (-45.962 to -39.612) and the downstream one (47.791 to 54.141, at the
  // envelope's face).
  PlaceOnAxis(gas, envelope, 4.0895, 0);
  PlaceOnAxis(veto, envelope, -52.5535, 0);
  PlaceOnAxis(flange, envelope, -47.5495, 0);
  PlaceOnAxis(windowAir, window, 0.0125, 0);
  // The foil sits at the window's -z face, from -3.175 to -3.15, and the air fills the rest up to
  // +3.175.
  PlaceOnAxis(windowFoil, window, -3.1625, 0);
  // The upstream window flange is turned over so that both foils face the gas.
  G4RotationMatrix* turnedOver = SharedRotation(G4RotationMatrix().rotateY(180. * deg));
  PlaceOnAxis(window, envelope, -42.787, 0, turnedOver);
  PlaceOnAxis(window, envelope, 50.966, 1);

  G4RotationMatrix* planeRotations[3] = {RotationZ(180. * deg), RotationZ(-60. * deg),
                                         RotationZ(60. * deg)};

  // Spacer, then six passes of ring, two plane foils, plane and spacer at a 12.713 mm pitch.
  G4double z = -38.139;
  PlaceOnAxis(spacer, gas, z, 0);
  for (G4int i = 0; i < 6; ++i) {
    // Each ring is centred 6.3565 mm past the preceding spacer's centre. The plane, half-length
    // 1.582, fills the gap between the two 0.006 mm foils, from zRing - 0.788 to zRing + 2.376.
    const G4double zRing = z + 5.5625 + 0.794;
    PlaceOnAxis(ring, gas, zRing, i);
    PlaceOnAxis(planeFoil, gas, zRing - 0.794 + 0.003, 2 * i);
    PlaceOnAxis(planeFoil, gas, zRing + 2.382 - 0.003, 2 * i + 1);
    const G4double zPlane = zRing + 0.794;
    // i % 3 takes the six planes through 180°, -60° and 60° twice.
    PlaceOnAxis(plane, gas, zPlane, i, planeRotations[i % 3]);
    // Each pass advances z by 5.5625 + 0.794 + 0.794 + 5.5625 = 12.713. After six passes the last
    // spacer is centred at 38.139 and ends at the gas face, 43.7015.
    z = zPlane + 5.5625;
    PlaceOnAxis(spacer, gas, z, 1);
  }

  // 40 strips of 2.4 mm across the 50.8 mm radius of the plane.
  StripCells::Place(plane, "Cellb", 40, 2.4 * mm, 50.8 * mm, 1.582 * mm, GetSensitiveDetector());
  return envelope;
}
