// The scintillator counter: the piece its Init values give, its shapes, and its extended
// command set.

#include <gtest/gtest.h>

#include "DetectorFixture.hh"
#include "G4Box.hh"
#include "G4Material.hh"
#include "G4SDManager.hh"
#include "G4Tubs.hh"
#include "G4VisAttributes.hh"
#include "ScintConstructor.hh"

namespace {

class ScintConstructorTest : public DetectorFixture {
 protected:
  // The counter is the constructor that the world holds under "SW".
  ScintConstructor& Counter() { return World().Get<ScintConstructor>("SW"); }
  G4LogicalVolume* Piece() {
    // Printout from building the piece is captured and dropped.
    CoutCapture quiet;
    return Counter().GetPiece();
  }
};

TEST_F(ScintConstructorTest, InitValuesGiveAnInvisibleSensitiveBox) {
  const G4LogicalVolume* piece = Piece();
  const auto& box = dynamic_cast<const G4Box&>(*piece->GetSolid());
  // Init gives a face of 100 by 100 mm with a half thickness of 3.3 mm.
  EXPECT_DOUBLE_EQ(box.GetXHalfLength(), 50.);
  EXPECT_DOUBLE_EQ(box.GetYHalfLength(), 50.);
  EXPECT_DOUBLE_EQ(box.GetZHalfLength(), 3.3);
  // Both the volume and its solid carry the name prefixed with /tarvo/.
  EXPECT_EQ(piece->GetName(), "/tarvo/SW");
  EXPECT_EQ(box.GetName(), "/tarvo/SW");
  EXPECT_EQ(piece->GetMaterial()->GetName(), "Scintillator");
  EXPECT_EQ(piece->GetSensitiveDetector(),
            G4SDManager::GetSDMpointer()->FindSensitiveDetector("scintSD", false));
  EXPECT_FALSE(piece->GetVisAttributes()->IsVisible());
}

TEST_F(ScintConstructorTest, ShapeOneIsAFullCylinderAndAnythingElseABox) {
  Counter().SetShape(ScintConstructor::kTubs);
  const auto& tubs = dynamic_cast<const G4Tubs&>(*Piece()->GetSolid());
  EXPECT_DOUBLE_EQ(tubs.GetInnerRadius(), 0.);
  // The cylinder is solid, with inner radius 0, and keeps the box's half thickness.
  EXPECT_DOUBLE_EQ(tubs.GetOuterRadius(), 171.45);
  EXPECT_DOUBLE_EQ(tubs.GetZHalfLength(), 3.3);
  // 7 is not a known shape and falls back to the box.
  Counter().SetShape(7);
  EXPECT_NE(dynamic_cast<const G4Box*>(Piece()->GetSolid()), nullptr);
}

TEST_F(ScintConstructorTest, WithoutDetectorNothingIsAttached) {
  Counter().SetSensitiveDetector(nullptr);
  EXPECT_EQ(Piece()->GetSensitiveDetector(), nullptr);
}

TEST_F(ScintConstructorTest, ExtendedCommands) {
  Counter().UseExtendedCommands();
  EXPECT_EQ(Apply("/tarvo/SW/type Tubs"), 0);
  EXPECT_EQ(Counter().GetShape(), ScintConstructor::kTubs);
  EXPECT_NE(Apply("/tarvo/SW/type Cone"), 0);
  EXPECT_EQ(Counter().GetShape(), ScintConstructor::kTubs);
  EXPECT_EQ(Apply("/tarvo/SW/position 1 2 3"), 0);
  // Without a unit the position reads in cm: 1 2 3 becomes 10, 20, 30 mm.
  EXPECT_EQ(Counter().GetPosition(), G4ThreeVector(10., 20., 30.));
  EXPECT_EQ(Apply("/tarvo/SW/width 5 cm"), 0);
  EXPECT_DOUBLE_EQ(Counter().GetWidth(), 50.);
  // Refused are a negative width, a zero height, an 11 m length and a position that overflows in
  // km; none of them changes the width set before.
  for (const char* refused : {"/tarvo/SW/width -5 cm", "/tarvo/SW/height 0 m",
                              "/tarvo/SW/length 11 m", "/tarvo/SW/position 1e308 0 0 km"}) {
    EXPECT_NE(Apply(refused), 0) << refused;
  }
  EXPECT_DOUBLE_EQ(Counter().GetWidth(), 50.);
  EXPECT_EQ(Apply("/tarvo/SW/material G4_Al"), 0);
  EXPECT_EQ(Counter().GetMaterial(), "G4_Al");
  // The standard commands are still there.
  EXPECT_EQ(Apply("/tarvo/SW/visible true"), 0);
  EXPECT_TRUE(Counter().IsVisible());
}

}  // namespace
