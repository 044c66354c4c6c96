/*
 * Builds a multi-level test geometry and keeps its world in a function-local static, so every
 * later call returns the same tree. Helper functions each build one sub-assembly as a logical
 * volume: the silicon module, the wire chamber, the chamber frame and the collimator. The
 * top-level builder places these at fixed z in an air world of half-size 400 by 400 by 600 mm.
 * Every logical volume takes its solid's name. Materials come from the NIST manager, except the
 * G10 mix, which is defined once and found by name afterwards.
 */
#include "SampleDetector.hh"

#include <cmath>
#include <string>

#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4IntersectionSolid.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4PVReplica.hh"
#include "G4PhysicalConstants.hh"
#include "G4SubtractionSolid.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4UnionSolid.hh"

namespace {

G4Material* Nist(const char* name) {
  return G4NistManager::Instance()->FindOrBuildMaterial(name);
}

// Looks the material up by name, with the warning off, before defining it, so repeated builds
// reuse one G10. Its recipe is atom counts Si 1, O 2, C 3 and H 3 at 1.7 g/cm3.
G4Material* G10() {
  if (auto* existing = G4Material::GetMaterial("SampleG10", false)) return existing;
  auto* nist = G4NistManager::Instance();
  auto* g10 = new G4Material("SampleG10", 1.7 * g / cm3, 4);
  g10->AddElement(nist->FindOrBuildElement("Si"), 1);
  g10->AddElement(nist->FindOrBuildElement("O"), 2);
  g10->AddElement(nist->FindOrBuildElement("C"), 3);
  g10->AddElement(nist->FindOrBuildElement("H"), 3);
  return g10;
}

G4LogicalVolume* Volume(G4VSolid* solid, G4Material* material) {
  return new G4LogicalVolume(solid, material, solid->GetName());
}

G4LogicalVolume* SiliconModule() {
  auto* outer = Volume(new G4Box("sample_envelope", 135.25, 135.25, 5.39), Nist("G4_AIR"));
  auto* inner = Volume(new G4Box("sample_sd_envelope", 75, 75, 2.1), Nist("G4_AIR"));
  // The front window is 0.4 thick each way and shifted to local z -0.4, so it removes the board's
  // front half (-0.8 to 0) over ±32.5. The rear window does the same for the back half (0 to 0.8)
  // over ±42.5.
  auto* board = new G4SubtractionSolid("sample_pcb_front", new G4Box("sample_pcb", 75, 75, 0.8),
                                       new G4Box("sample_pcb_front_window", 32.5, 32.5, 0.4),
                                       nullptr, G4ThreeVector(0, 0, -0.4));
  auto* pcb = Volume(new G4SubtractionSolid("sample_pcb_final", board,
                                            new G4Box("sample_pcb_rear_window", 42.5, 42.5, 0.4),
                                            nullptr, G4ThreeVector(0, 0, 0.4)),
                     G10());
  auto* sensor = Volume(new G4Box("sample_silicon", 30.72, 30.72, 0.1425), Nist("G4_Si"));
  auto* strip = Volume(new G4Box("sample_strip", 0.64, 30.72, 0.1425), Nist("G4_Si"));
  // The window has the outer box's half-thickness, so it cuts a ±31 hole right through the
  // substrate frame.
  auto* substrate = Volume(
      new G4SubtractionSolid("sample_substrate", new G4Box("sample_substrate_outer", 42, 42, 0.5),
                             new G4Box("sample_substrate_window", 31, 31, 0.5)),
      G10());
  auto* plate = Volume(new G4Box("sample_alu_plate", 135.25, 65, 0.645), Nist("G4_Al"));
  auto* flipped = new G4RotationMatrix;
  flipped->rotateX(180 * deg);
  auto* crossed = new G4RotationMatrix;
  crossed->rotateZ(90 * deg);
  new G4PVPlacement(nullptr, {0, 0, -1.3}, pcb, "samplePCB", inner, false, 0);
  new G4PVPlacement(flipped, {0, 0, 1.3}, pcb, "samplePCB", inner, false, 1);
  // Sensor 0 at z -1.4425 spans -1.585 to -1.3. Board 0 at -1.3 has its front window from -2.1 to
  // -1.3 over ±32.5, wide enough for the ±30.72 sensor, so the sensor sits in that recess.
  new G4PVPlacement(nullptr, {0, 0, -1.4425}, sensor, "sampleSilicon", inner, false, 0);
  // 48 strips of width 1.28 fill the sensor's 61.44 mm along x exactly.
  new G4PVReplica("sampleStrip", strip, sensor, kXAxis, 48, 1.28, 0);
  flipped->rotateZ(90 * deg);  // the second board keeps the matrix, as it was given
  new G4PVPlacement(flipped, {0, 0, 1.4425}, sensor, "sampleSilicon", inner, false, 1);
  new G4PVPlacement(nullptr, {0, 0, 0.8}, substrate, "sampleSubstrate", inner, false, 0);
  new G4PVPlacement(nullptr, {0, 0, -0.8}, substrate, "sampleSubstrate", inner, false, 1);
  new G4PVPlacement(nullptr, {}, inner, "sampleSDEnvelope", outer, false, 0);
  // Each plate spans z 4.1 to 5.39, reaching the envelope's face. The second plate, turned 90
  // degrees, lies across the first on the other side.
  new G4PVPlacement(nullptr, {0, 0, 4.745}, plate, "sampleAluPlate", outer, false, 0);
  new G4PVPlacement(crossed, {0, 0, -4.745}, plate, "sampleAluPlate", outer, false, 1);
  return outer;
}

// Three identical planes of 48 cells, each 3.9492 thick and spaced 4 mm in z, turned 180, 60 and
// -60 degrees about z inside a 157 mm radius envelope.
G4LogicalVolume* WireChamber() {
  auto* envelope = Volume(new G4Tubs("sample_wc_envelope", 0, 157, 12, 0, twopi), Nist("G4_AIR"));
  auto* plane = Volume(new G4Tubs("sample_wc_plane", 0, 123.6, 1.9746, 0, twopi), Nist("G4_AIR"));
  // Lays each trapezoid's z axis along the plane's x axis (the inverse of "Z90,Y90").
  auto* cellTurn = new G4RotationMatrix;
  cellTurn->rotateZ(90 * deg);
  cellTurn->rotateY(90 * deg);
  *cellTurn = cellTurn->inverse();
  for (int j = 0; j < 48; ++j) {
    const double xa = 4.8 * (j - 24), xb = 4.8 * (j - 23);
    auto* cell = Volume(new G4Trd("sample_cell_" + std::to_string(j), std::sqrt(15276.96 - xa * xa),
                                  std::sqrt(15276.96 - xb * xb), 1.9746, 1.9746, 2.4),
                        Nist("G4_AIR"));
    new G4PVPlacement(cellTurn, {2.4 * (2 * j - 47), 0, 0}, cell, "sampleCell", plane, false, j);
  }
  const double angles[] = {180, 60, -60};
  for (int i = 0; i < 3; ++i) {
    auto* turn = new G4RotationMatrix;
    turn->rotateZ(angles[i] * deg);
    new G4PVPlacement(turn, {0, 0, -4.0254 + 4 * i}, plane, "samplePlane", envelope, false, i);
  }
  return envelope;
}

G4LogicalVolume* ChamberFrame() {
  // The cut tube, shifted to z 4, spans -8 to 16. From radius 172.7 outwards only the flange from
  // -14 to -8 remains, while radii 157 to 172.7 keep the full ±14 height.
  auto* frame =
      Volume(new G4SubtractionSolid("sample_frame",
                                    new G4Tubs("sample_frame_full", 157, 245.9625, 14, 0, twopi),
                                    new G4Tubs("sample_frame_cut", 172.7, 245.9625, 12, 0, twopi),
                                    nullptr, G4ThreeVector(0, 0, 4)),
             Nist("G4_AIR"));
  // A ring segment from 35 to 145 degrees; its copies sit at z 13, 9 and 5.
  auto* ring = Volume(new G4Tubs("sample_ring", 157, 167, 1, 35 * deg, 110 * deg), G10());
  // The box is displaced to x 159.79 inside the solid, so the placement's rotation about z swings
  // it around the frame's axis.
  auto* rib = Volume(new G4DisplacedSolid("sample_rib", new G4Box("sample_rib_box", 0.8, 35.9, 13),
                                          nullptr, G4ThreeVector(159.79, 0, 0)),
                     G10());
  auto* board =
      Volume(new G4DisplacedSolid("sample_board", new G4Box("sample_board_box", 36.83, 35.9, 0.875),
                                  nullptr, G4ThreeVector(197.42, 0, 0)),
             G10());
  const double ringAngles[] = {0, -120, 120};
  for (int i = 0; i < 3; ++i) {
    auto* turn = new G4RotationMatrix;
    turn->rotateZ(ringAngles[i] * deg);
    new G4PVPlacement(turn, {0, 0, 13. - 4 * i}, ring, "sampleRing", frame, false, i);
  }
  for (int i = 0; i < 3; ++i) {
    auto* turn = new G4RotationMatrix;
    turn->rotateZ(-(50 + 40 * i) * deg);
    new G4PVPlacement(turn, {0, 0, -1}, rib, "sampleRib", frame, false, i);
    // The board at z -13.125 with half-thickness 0.875 spans -14 to -12.25, inside the flange.
    // Ribs and boards are turned -50, -90 and -130 degrees.
    new G4PVPlacement(turn, {0, 0, -13.125}, board, "sampleBoard", frame, false, i);
  }
  return frame;
}

// Two crossed 40 mm bars are clipped by a 35 mm radius cylinder. The arms are shortened to 35,
// while the cylinder's ±10 height leaves the bars' ±5 untouched.
G4LogicalVolume* Collimator() {
  auto* cross = new G4UnionSolid("sample_cross", new G4Box("sample_bar_x", 40, 8, 5),
                                 new G4Box("sample_bar_y", 8, 40, 5));
  auto* clipped = new G4IntersectionSolid("sample_collimator", cross,
                                          new G4Tubs("sample_clip", 0, 35, 10, 0, twopi));
  return Volume(clipped, Nist("G4_Pb"));
}

}  // namespace

G4VPhysicalVolume* BuildSampleDetector() {
  static G4VPhysicalVolume* world = nullptr;
  if (world != nullptr) return world;
  auto* worldVolume = Volume(new G4Box("SampleWorld", 400, 400, 600), Nist("G4_AIR"));
  world = new G4PVPlacement(nullptr, {}, worldVolume, "SampleWorld", nullptr, false, 0);
  G4LogicalVolume* module = SiliconModule();
  // One module logical volume is placed twice, as copies 1 and 2.
  new G4PVPlacement(nullptr, {0, 0, -200}, module, "SS1", worldVolume, false, 1);
  new G4PVPlacement(nullptr, {0, 0, -100}, module, "SS2", worldVolume, false, 2);
  // The chamber envelope spans z 43.8804 to 67.8804, and the frame, at 145.8804, spans 131.8804 to
  // 159.8804.
  new G4PVPlacement(nullptr, {0, 0, 55.8804}, WireChamber(), "WC3", worldVolume, false, 0);
  new G4PVPlacement(nullptr, {0, 0, 45.8804 + 100}, ChamberFrame(), "WC3Frame", worldVolume, false,
                    0);
  const G4Transform3D tilt(CLHEP::HepRotationY(10 * deg), G4ThreeVector(0, 0, 300));
  new G4PVPlacement(tilt, Collimator(), "Collimator", worldVolume, false, 0);
  return world;
}
