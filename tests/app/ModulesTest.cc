// The detector modules: extents, strip cells, placements and the CsI ring.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CsIConstructor.hh"
#include "DetectorFixture.hh"
#include "G4Box.hh"
#include "G4PVReplica.hh"
#include "G4SDManager.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4VSolid.hh"

namespace {

// Fixture for the module tests; each test builds one module through the shared detector world and
// inspects the volumes it returns.
class ModulesTest : public DetectorFixture {
 protected:
  // Looks up the named module in World() as a GeoConstructor and returns its logical volume from
  // GetPiece(); the capture holds any text printed while the module is built.
  G4LogicalVolume* Piece(const char* module) {
    CoutCapture quiet;
    return World().Get<GeoConstructor>(module).GetPiece();
  }
};

// A reference dynamic_cast throws std::bad_cast when the solid is not a G4Tubs, so a wrong shape
// fails the test instead of yielding null.
const G4Tubs& TubsOf(const G4LogicalVolume* volume) {
  return dynamic_cast<const G4Tubs&>(*volume->GetSolid());
}

TEST_F(ModulesTest, EnvelopeExtents) {
  struct Extent {
    const char* module;
    double radius, halfLength;
  };
  // Each module is probed at three points: just inside the rim at the -z end, beyond the radius on
  // y, and beyond the +z end; for BeamWC, (66.674999, 0, -54.140999) is inside and (0, 66.676, 0)
  // is outside.
  for (const Extent& e : {Extent{"BeamWC", 66.675, 54.141}, Extent{"WC3", 157., 12.},
                          Extent{"WC3Frame", 245.9625, 14.}, Extent{"BeamLine", 101.6, 432.4191}}) {
    const G4VSolid* solid = Piece(e.module)->GetSolid();
    EXPECT_EQ(solid->Inside(G4ThreeVector(e.radius - 1e-6, 0., -e.halfLength + 1e-6)), kInside)
        << e.module;
    EXPECT_EQ(solid->Inside(G4ThreeVector(0., e.radius + 1e-3, 0.)), kOutside) << e.module;
    EXPECT_EQ(solid->Inside(G4ThreeVector(e.radius - 1e-3, 0., e.halfLength + 1e-3)), kOutside)
        << e.module;
  }
  const auto& silicon = dynamic_cast<const G4Box&>(*Piece("SiStrip")->GetSolid());
  EXPECT_DOUBLE_EQ(silicon.GetXHalfLength(), 135.25);
  EXPECT_DOUBLE_EQ(silicon.GetYHalfLength(), 135.25);
  EXPECT_DOUBLE_EQ(silicon.GetZHalfLength(), 5.39);
}

// Plane copy numbers must run 0 to 5 in the order the planes appear among the gas daughters.
TEST_F(ModulesTest, BeamChamberPlanesCarryFortyMirroredStrips) {
  const G4LogicalVolume* envelope = Piece("BeamWC");
  const G4LogicalVolume* gas = Daughter(envelope, "beamWC_gas")->GetLogicalVolume();
  int planes = 0;
  std::vector<int> spacerCopies;
  const G4LogicalVolume* plane = nullptr;
  for (std::size_t i = 0; i < gas->GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* daughter = gas->GetDaughter(i);
    if (daughter->GetName() == "beamWC_plane") {
      EXPECT_EQ(daughter->GetCopyNo(), planes);
      ++planes;
      plane = daughter->GetLogicalVolume();
    }
    if (daughter->GetName() == "beamWC_AlSpacer") {
      spacerCopies.push_back(daughter->GetCopyNo());
    }
  }
  EXPECT_EQ(planes, 6);
  // The spacer before the first plane, then one after each plane, all six with copy number 1.
  EXPECT_EQ(spacerCopies, (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
  ASSERT_NE(plane, nullptr);
  ASSERT_EQ(plane->GetNoDaughters(), 40u);
  // Cell j sits at x = 1.2 * (2j - 39): j = 0 is at -46.8 and j = 39 at +46.8, so the pitch is
  // 2.4. Cells j and 39 - j have swapped trapezoid widths, which keeps the plane mirror-symmetric.
  for (int j = 0; j < 40; ++j) {
    const G4VPhysicalVolume* cell = plane->GetDaughter(j);
    const G4VPhysicalVolume* mirror = plane->GetDaughter(39 - j);
    EXPECT_EQ(cell->GetCopyNo(), j);
    EXPECT_NEAR(cell->GetTranslation().x(), 1.2 * (2 * j - 39), 1e-12);
    const auto& trd = dynamic_cast<const G4Trd&>(*cell->GetLogicalVolume()->GetSolid());
    const auto& mirrored = dynamic_cast<const G4Trd&>(*mirror->GetLogicalVolume()->GetSolid());
    EXPECT_NEAR(trd.GetXHalfLength1(), mirrored.GetXHalfLength2(), 1e-12);
    EXPECT_EQ(cell->GetLogicalVolume()->GetSensitiveDetector(),
              G4SDManager::GetSDMpointer()->FindSensitiveDetector("wireChamberSD", false));
  }
  const auto& outermost =
      dynamic_cast<const G4Trd&>(*plane->GetDaughter(0)->GetLogicalVolume()->GetSolid());
  EXPECT_NEAR(outermost.GetXHalfLength1(), 16.6325, 1e-4);
  EXPECT_NEAR(outermost.GetXHalfLength2(), 22.3893, 1e-4);
  // A cell's z axis lies along the plane's x axis.
  const G4RotationMatrix* frame = plane->GetDaughter(0)->GetRotation();
  ASSERT_NE(frame, nullptr);
  // Applying the inverse of the placement's frame rotation to the local z axis expresses that axis
  // in plane coordinates; an x component of 1 means it lies along the plane's x.
  const G4ThreeVector cellZ = frame->inverse() * G4ThreeVector(0., 0., 1.);
  EXPECT_NEAR(cellZ.x(), 1., 1e-12);
}

TEST_F(ModulesTest, ThirdChamberPlanesAndStrips) {
  const G4LogicalVolume* gas = Daughter(Piece("WC3"), "wc3_gas")->GetLogicalVolume();
  std::vector<double> turns;
  const G4LogicalVolume* plane = nullptr;
  for (std::size_t i = 0; i < gas->GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* daughter = gas->GetDaughter(i);
    if (daughter->GetName() == "wc3_plane") {
      turns.push_back(daughter->GetRotation()->phiX() / CLHEP::deg);
      plane = daughter->GetLogicalVolume();
    }
  }
  ASSERT_EQ(turns.size(), 3u);
  // The absolute value is taken because a half turn can come back from phiX as either +180 or
  // -180.
  EXPECT_NEAR(std::fabs(turns[0]), 180., 1e-9);
  EXPECT_NEAR(turns[1], 60., 1e-9);
  EXPECT_NEAR(turns[2], -60., 1e-9);
  ASSERT_EQ(plane->GetNoDaughters(), 48u);
  EXPECT_EQ(plane->GetDaughter(0)->GetName(), "Cell");
  EXPECT_NEAR(plane->GetDaughter(47)->GetTranslation().x(), 112.8, 1e-12);
}

TEST_F(ModulesTest, SiliconSensorsAreReplicatedIntoStrips) {
  const G4LogicalVolume* envelope = Piece("SiStrip");
  // The inner placement reuses the envelope's logical-volume name, so the two volumes are told
  // apart only by their placement names.
  const G4LogicalVolume* inner = Daughter(envelope, "sistripSDEnvelope")->GetLogicalVolume();
  EXPECT_EQ(inner->GetName(), envelope->GetName());
  const G4LogicalVolume* silicon = Daughter(inner, "sistripSilicon")->GetLogicalVolume();
  ASSERT_EQ(silicon->GetNoDaughters(), 1u);
  const auto* strips = dynamic_cast<const G4PVReplica*>(silicon->GetDaughter(0));
  ASSERT_NE(strips, nullptr);
  EXPECT_EQ(strips->GetMultiplicity(), 48);
  EXPECT_NE(strips->GetLogicalVolume()->GetSensitiveDetector(), nullptr);
}

TEST_F(ModulesTest, FrameSubtractionLeavesWallAndFlange) {
  const G4VSolid* frame = Piece("WC3Frame")->GetSolid();
  // The three probe points lie in the hollow that the subtraction removes (x 200, z 0), in the
  // remaining wall (z -10), and in the flange (x 165, z 10).
  EXPECT_EQ(frame->Inside(G4ThreeVector(200., 0., 0.)), kOutside);
  EXPECT_EQ(frame->Inside(G4ThreeVector(200., 0., -10.)), kInside);
  EXPECT_EQ(frame->Inside(G4ThreeVector(165., 0., 10.)), kInside);
}

TEST_F(ModulesTest, FrameRibsAndBoardsStand40DegreesApart) {
  const G4LogicalVolume* frame = Piece("WC3Frame");
  std::vector<const G4VPhysicalVolume*> ribs;
  std::vector<const G4VPhysicalVolume*> boards;
  for (std::size_t i = 0; i < frame->GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* daughter = frame->GetDaughter(i);
    if (daughter->GetName() == "wc3_board") {
      boards.push_back(daughter);
    } else if (daughter->GetName().rfind("wc3_piece", 0) == 0) {
      ribs.push_back(daughter);
    }
  }
  ASSERT_EQ(ribs.size(), 9u);
  ASSERT_EQ(boards.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const G4VPhysicalVolume* rib = ribs[k];
    // Rib k is named wc3_piece(k/3 + 1) and has copy number k % 3; for example, k = 4 gives
    // wc3_piece2, copy 1.
    EXPECT_EQ(rib->GetName(), "wc3_piece" + std::to_string(k / 3 + 1)) << k;
    EXPECT_EQ(rib->GetCopyNo(), k % 3) << k;
    EXPECT_EQ(boards[k]->GetCopyNo(), k);
    EXPECT_EQ(boards[k]->GetRotation(), rib->GetRotation()) << k;
    // The rib's box is moved out along its own x axis: that axis points to its azimuth.
    const G4ThreeVector outwards = rib->GetObjectRotationValue() * G4ThreeVector(1., 0., 0.);
    // Adding 360 before fmod maps a negative phi into [0, 360); for k = 8 the expected azimuth is
    // 370 mod 360 = 10 degrees.
    const double azimuth = std::fmod(outwards.phi() / CLHEP::deg + 360., 360.);
    EXPECT_NEAR(azimuth, std::fmod(50. + 40. * k, 360.), 1e-9) << k;
  }
}

TEST_F(ModulesTest, BeamLinePlacementsHaveTheirOwnNames) {
  const G4LogicalVolume* envelope = Piece("BeamLine");
  EXPECT_EQ(Daughter(envelope, "beamline8inchpipe")->GetLogicalVolume()->GetName(),
            "beamline_8inch_pipe");
  const G4VPhysicalVolume* window = Daughter(envelope, "beamlinevacuumwindow");
  // The window's far face, at its z position plus its half length, must land at 432.4191, which is
  // the BeamLine envelope's half length. The window therefore sits flush with the envelope's end.
  EXPECT_NEAR(window->GetTranslation().z() + TubsOf(window->GetLogicalVolume()).GetZHalfLength(),
              432.4191, 1e-9);
}

TEST_F(ModulesTest, CsIRingClearsTheFlangesAndStaysInTheWorld) {
  auto& csi = World().Get<CsIConstructor>("CsI");
  const G4LogicalVolume* envelope = Piece("CsI");
  const G4Tubs& tubs = TubsOf(envelope);
  EXPECT_GT(tubs.GetInnerRadius(), 269.1);
  EXPECT_LE(tubs.GetOuterRadius(), 500.);
  ASSERT_EQ(envelope->GetNoDaughters(),
            static_cast<std::size_t>(csi.GetRings() * csi.GetCrystalsPerRing()));
  // Every crystal corner lies inside the envelope.
  for (std::size_t i = 0; i < envelope->GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* crystal = envelope->GetDaughter(i);
    const auto& trd = dynamic_cast<const G4Trd&>(*crystal->GetLogicalVolume()->GetSolid());
    // Bit 0 of the corner index picks the x sign, bit 1 the y sign, and bit 2 picks the +z face
    // with XHalfLength2 rather than the -z face with XHalfLength1. Both faces use YHalfLength1.
    for (int corner = 0; corner < 8; ++corner) {
      const double dz = (corner & 4) ? trd.GetZHalfLength() : -trd.GetZHalfLength();
      const double dx = (corner & 4) ? trd.GetXHalfLength2() : trd.GetXHalfLength1();
      const G4ThreeVector local((corner & 1) ? dx : -dx,
                                (corner & 2) ? trd.GetYHalfLength1() : -trd.GetYHalfLength1(), dz);
      const G4ThreeVector inEnvelope =
          crystal->GetObjectRotationValue() * local + crystal->GetObjectTranslation();
      // kSurface is accepted alongside kInside, so a corner may touch the envelope's boundary.
      EXPECT_NE(tubs.Inside(inEnvelope), kOutside) << crystal->GetCopyNo() << " corner " << corner;
    }
  }
  // A nonzero status means the command was rejected; here 2 crystals per ring and 0 rings are both
  // refused. A radius of 30 cm is accepted and reads back as 300 in Geant4's millimetre units.
  EXPECT_NE(Apply("/tarvo/CsI/crystalsPerRing 2"), 0);
  EXPECT_NE(Apply("/tarvo/CsI/rings 0"), 0);
  EXPECT_EQ(Apply("/tarvo/CsI/innerRadius 30 cm"), 0);
  EXPECT_DOUBLE_EQ(csi.GetInnerRadius(), 300.);
}

}  // namespace
