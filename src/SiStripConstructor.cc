/*
 * Builds a silicon strip module as nested logical volumes and returns its outer air envelope for
 * the caller to place. Two sensors of 48 strips each sit back to back in a sensor envelope, each
 * on a ceramic frame inside a G10 board. The second sensor is turned so its strips cross the
 * first's. Aluminium plates close the module in z, and four preamps with covers sit around its
 * edges. Only the strips get the detector that Init takes as "wireChamberSD".
 */
#include "SiStripConstructor.hh"

#include "G4Box.hh"
#include "G4Colour.hh"
#include "G4LogicalVolume.hh"
#include "G4PVPlacement.hh"
#include "G4PVReplica.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"
#include "SensitiveDetectorFactory.hh"

namespace {

// Half-lengths in mm.
G4LogicalVolume* BoxVolume(const G4String& volumeName, const G4String& solidName, G4double dx,
                           G4double dy, G4double dz, const G4String& material) {
  return new G4LogicalVolume(new G4Box(solidName, dx, dy, dz),
                             GeoConstructor::FindMaterial(material), volumeName);
}

// Placed without overlap checking; the placement registers with the mother, so its pointer is not
// kept.
void Place(G4LogicalVolume* volume, const G4String& name, G4LogicalVolume* mother,
           const G4ThreeVector& position, G4int copyNumber, G4RotationMatrix* rotation = nullptr) {
  new G4PVPlacement(rotation, position, volume, name, mother, false, copyNumber, false);
}

}  // namespace

SiStripConstructor::SiStripConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void SiStripConstructor::Init() {
  SetVisible(false);
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("wireChamberSD"));
  fMessenger = new GeoConstructorMessenger(this, nullptr);
}

G4LogicalVolume* SiStripConstructor::GetPiece() {
  const G4VisAttributes attributes = MakeWireframeAttributes(G4Colour(0.5, 0.1, 0.1, 1.));

  // The air window, placed at the plate's centre, leaves a 66 mm square hole through the 1.29 mm
  // aluminium plate.
  G4LogicalVolume* plateWindow =
      BoxVolume("sistrip_alu_plate_window", "sistrip_alu_plate_window", 33., 33., 0.645, "G4_AIR");
  G4LogicalVolume* plate =
      BoxVolume("sistrip_alu_plate", "sistrip_alu_plate_intermediate", 135.25, 65., 0.645, "G4_Al");
  G4LogicalVolume* preamp = BoxVolume("sistrip_preamp", "sistrip_preamp", 30., 65., 0.8, "G10");
  G4LogicalVolume* preampCover =
      BoxVolume("sistrip_preamp_cover", "sistrip_preamp_cover", 30., 65., 0.645, "G4_Al");
  // The plates at z = ±4.745, with half-thickness 0.645, reach exactly ±5.39, the envelope's
  // faces.
  G4LogicalVolume* envelope =
      BoxVolume("sistrip_envelope", "sistrip_envelope", 135.25, 135.25, 5.39, "G4_AIR");
  // The inner envelope bears the outer one's name: two distinct volumes of one name.
  G4LogicalVolume* sensorEnvelope =
      BoxVolume("sistrip_envelope", "sistrip_sd_envelope", 75., 75., 2.1, "G4_AIR");
  // The silicon is 61.44 mm wide and each strip 1.28 mm, so 48 strips fill it exactly: 48 x 1.28 =
  // 61.44.
  G4LogicalVolume* silicon =
      BoxVolume("sistrip_silicon", "sistrip_silicon", 30.72, 30.72, 0.1425, "G4_Si");
  G4LogicalVolume* strip =
      BoxVolume("sistrip_sistrip", "sistrip_sistrip", 0.64, 30.72, 0.1425, "G4_Si");

  // A ceramic frame 1 mm thick with a 62 mm square opening.
  auto* substrateSolid = new G4SubtractionSolid(
      "sistrip_substrate", new G4Box("sistrip_substrate_intermediate", 42., 42., 0.5),
      new G4Box("sistrip_substrate_window", 31., 31., 0.5));
  auto* substrate =
      new G4LogicalVolume(substrateSolid, FindMaterial("Ceramic"), "sistrip_substrate");

  // A board 1.6 mm thick: a 65 mm opening through its -z half, an 85 mm one through its +z half.
  auto* frontCut =
      new G4SubtractionSolid("sistrip_g10_pcb_final", new G4Box("sistrip_g10_pcb", 75., 75., 0.8),
                             new G4Box("sistrip_g10_pcb_front_window", 32.5, 32.5, 0.4), nullptr,
                             G4ThreeVector(0., 0., -0.4));
  auto* boardSolid = new G4SubtractionSolid(
      "sistrip_g10_pcb_final", frontCut, new G4Box("sistrip_g10_pcb_rear_window", 42.5, 42.5, 0.4),
      nullptr, G4ThreeVector(0., 0., 0.4));
  auto* board = new G4LogicalVolume(boardSolid, FindMaterial("G10"), "sistrip_g10_pcb");

  for (G4LogicalVolume* volume : {plate, preamp, preampCover, silicon, substrate, board}) {
    volume->SetVisAttributes(attributes);
  }

  G4RotationMatrix* flipped = SharedRotation(G4RotationMatrix().rotateX(180. * deg));  // R_a
  G4RotationMatrix* quarterTurn = RotationZ(90. * deg);                                // R_b

  Place(plateWindow, "sistrip_alu_plate_window", plate, G4ThreeVector(), 0);
  // The boards at z = ±1.3 span 0.5 to 2.1 mm from the centre. The flip turns the second board's
  // 65 mm opening outward too, so each silicon sensor (61.44 mm) sits in a 65 mm opening and each
  // substrate (84 mm) sits in an 85 mm one.
  Place(board, "sistripG10PCB", sensorEnvelope, G4ThreeVector(0., 0., -1.3), 0);
  Place(board, "sistripG10PCB", sensorEnvelope, G4ThreeVector(0., 0., 1.3), 1, flipped);
  // The silicon spans z = -1.585 to -1.3 and rests on the substrate face at -1.3, over its 62 mm
  // window.
  Place(silicon, "sistripSilicon", sensorEnvelope, G4ThreeVector(0., 0., -1.4425), 0);
  // Divides the silicon along x into 48 strips of 1.28 mm with no offset, matching the strip's
  // 0.64 mm half-width.
  new G4PVReplica("sistripSistrip", strip, silicon, kXAxis, 48, 1.28 * mm, 0.);
  // The second sensor is flipped and turned by a quarter, so its strips cross the first's. The
  // second board keeps the same matrix object, and with it the quarter turn (which changes
  // nothing for the square board).
  flipped->rotateZ(90. * deg);
  Place(silicon, "sistripSilicon", sensorEnvelope, G4ThreeVector(0., 0., 1.4425), 1, flipped);
  Place(substrate, "sistripSubstrate", sensorEnvelope, G4ThreeVector(0., 0., 0.8), 0);
  Place(substrate, "sistripSubstrate", sensorEnvelope, G4ThreeVector(0., 0., -0.8), 1);
  Place(sensorEnvelope, "sistripSDEnvelope", envelope, G4ThreeVector(), 0);
  Place(plate, "sistripAluPlate", envelope, G4ThreeVector(0., 0., 4.745), 0);
  // The second plate is turned a quarter, so the two 270.5 x 130 mm plates lie crosswise.
  Place(plate, "sistripAluPlate", envelope, G4ThreeVector(0., 0., -4.745), 1, quarterTurn);
  // Preamps at ±105.25, with half-width 30, span 75.25 to 135.25 mm, between the sensor envelope's
  // edge at 75 and the outer envelope's edge at 135.25. Those along x sit at z = +1.3 with covers
  // at -2.145; those along y, turned a quarter, sit at -1.3 with covers at +2.145.
  Place(preamp, "sistripPreamp", envelope, G4ThreeVector(105.25, 0., 1.3), 0);
  Place(preamp, "sistripPreamp", envelope, G4ThreeVector(-105.25, 0., 1.3), 1);
  Place(preamp, "sistripPreamp", envelope, G4ThreeVector(0., -105.25, -1.3), 2, quarterTurn);
  Place(preamp, "sistripPreamp", envelope, G4ThreeVector(0., 105.25, -1.3), 3, quarterTurn);
  Place(preampCover, "sistripPreampCover", envelope, G4ThreeVector(-105.25, 0., -2.145), 0);
  Place(preampCover, "sistripPreampCover", envelope, G4ThreeVector(105.25, 0., -2.145), 1);
  Place(preampCover, "sistripPreampCover", envelope, G4ThreeVector(0., 105.25, 2.145), 2,
        quarterTurn);
  Place(preampCover, "sistripPreampCover", envelope, G4ThreeVector(0., -105.25, 2.145), 3,
        quarterTurn);

  strip->SetSensitiveDetector(GetSensitiveDetector());
  return envelope;
}
