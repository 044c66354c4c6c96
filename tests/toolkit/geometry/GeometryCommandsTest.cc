// The /geometry/test/ commands run the recursive overlap check on the tracking world.

#include <gtest/gtest.h>

#include "G4Box.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4StateManager.hh"
#include "G4TransportationManager.hh"
#include "G4UImanager.hh"
#include "Randomize.hh"
#include "support/CoutCapture.hh"

TEST(GeometryCommands, RecursiveOverlapTestFindsNestedOverlap) {
  // Fixes the seed so the check's randomly sampled surface points, and so its output, repeat from
  // run to run.
  CLHEP::HepRandom::setTheSeed(99);
  auto* air = G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR");
  auto* world = new G4LogicalVolume(new G4Box("CmdWorld", 100, 100, 100), air, "CmdWorld");
  auto* holder = new G4LogicalVolume(new G4Box("CmdHolder", 50, 50, 50), air, "CmdHolder");
  auto* brick = new G4LogicalVolume(new G4Box("CmdBrick", 10, 10, 10), air, "CmdBrick");
  auto* worldPV = new G4PVPlacement(nullptr, {}, world, "CmdWorld", nullptr, false, 0);
  new G4PVPlacement(nullptr, {}, holder, "CmdHolder", world, false, 0);
  // Brick 0 spans z -10 to 10 and brick 1, at z 15, spans 5 to 25, so they share 5 mm along z.
  new G4PVPlacement(nullptr, {0, 0, 0}, brick, "CmdBrick", holder, false, 0);
  new G4PVPlacement(nullptr, {0, 0, 15}, brick, "CmdBrick", holder, false, 1);  // 5 mm deep
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(worldPV);
  // The test moves to Idle before applying commands, since UI commands are accepted only in the
  // states they allow.
  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);

  auto* ui = G4UImanager::GetUIpointer();
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/geometry/test/resolution 2000"), 0);
  // The 5 mm overlap exceeds this 1 mm tolerance, so it is reported.
  EXPECT_EQ(ui->ApplyCommand("/geometry/test/tolerance 1 mm"), 0);
  EXPECT_EQ(ui->ApplyCommand("/geometry/test/run"), 0);
  const std::string out = capture.Out();
  EXPECT_NE(out.find("Checking overlaps for volume CmdHolder:0 (G4Box) ... OK!"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Overlap is detected for volume CmdBrick:0 (G4Box) with CmdBrick:1"),
            std::string::npos);
  EXPECT_NE(out.find("overlapping by at least: 5 mm"), std::string::npos);
  EXPECT_NE(out.find("2 overlapping placement(s) found"), std::string::npos);
  // A negative value lies outside the parameter's range, so the command returns a nonzero code,
  // and the tolerance set earlier still reads back.
  EXPECT_NE(ui->ApplyCommand("/geometry/test/resolution -4"), 0) << "refused by its range";
  EXPECT_EQ(ui->GetCurrentValues("/geometry/test/tolerance"), "1 mm");
}
