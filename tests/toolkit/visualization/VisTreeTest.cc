// /vis/drawTree prints the geometry tree with the ASCIITree verbosity levels, down to
// volumes, densities and masses.

#include <gtest/gtest.h>

#include <sstream>

#include "G4LogicalVolume.hh"
#include "G4StateManager.hh"
#include "G4TransportationManager.hh"
#include "G4UImanager.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "SampleDetector.hh"
#include "VisTestWorld.hh"
#include "support/CoutCapture.hh"

class VisTree : public ::testing::Test {
 protected:
  // Runs once for the suite: the sample detector becomes the tracking world, the state is set to
  // Idle so the commands are accepted there, and the vis manager is created so /vis/drawTree
  // exists.
  static void SetUpTestSuite() {
    world = BuildSampleDetector();
    G4TransportationManager::GetTransportationManager()->SetWorldForTracking(world);
    G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
    SharedVisManager();
  }
  // Clearing first makes the returned text hold only this command's output; its status is kept for
  // the test to check.
  std::string Run(const std::string& command) {
    capture.Clear();
    status = G4UImanager::GetUIpointer()->ApplyCommand(command);
    return capture.Out();
  }
  // Shared by every test of the suite; set once in SetUpTestSuite.
  static inline G4VPhysicalVolume* world = nullptr;
  CoutCapture capture;
  G4int status = 0;
};

TEST_F(VisTree, DefaultVerbosityNamesVolumesOnce) {
  const std::string out = Run("/vis/drawTree");
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("#  Now printing with verbosity 1"), std::string::npos);
  // At verbosity 1 each line is "physical name":copy number / "logical name", indented two spaces
  // per level.
  EXPECT_NE(out.find("\"SampleWorld\":0 / \"SampleWorld\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  \"SS1\":1 / \"sample_envelope\"\n"), std::string::npos);
  // SS2 shares SS1's logical volume, so its contents are not printed again.
  EXPECT_NE(out.find("  \"SS2\":2 / \"sample_envelope\" (contents as above)\n"), std::string::npos);
  // Replicas print copy number -1 and their count.
  EXPECT_NE(out.find("        \"sampleStrip\":-1 (48 replicas) / \"sample_strip\"\n"),
            std::string::npos);
}

TEST_F(VisTree, DetailedLevelsGiveSolidsDensitiesAndMasses) {
  Run("/vis/ASCIITree/verbose 15");
  const std::string out = Run("/vis/drawTree world ATree");
  EXPECT_EQ(status, 0);
  // Sensor 61.44 x 61.44 x 0.285 mm of silicon, filled by its strips.
  EXPECT_NE(out.find("\"sampleSilicon\":0 / \"sample_silicon\" / \"sample_silicon\"(G4Box), "
                     "1.07584 cm3, 2.33 g/cm3  (G4_Si), 0 mm3 (daughter-subtracted), 0 g "
                     "(daughter-subtracted mass)"),
            std::string::npos)
      << out.substr(0, 3000);
  // Verbosity >= 10: the second module is printed in full, strips included.
  size_t strips = 0;
  // Counts each occurrence of the strip name, starting each search one past the last match.
  for (size_t at = out.find("\"sampleStrip\""); at != std::string::npos;
       at = out.find("\"sampleStrip\"", at + 1)) {
    ++strips;
  }
  EXPECT_EQ(strips, 4u);
  std::ostringstream mass;
  // The expected mass is formatted with the same G4BestUnit call as the tree printout, recomputed
  // with daughters included.
  mass << G4BestUnit(world->GetLogicalVolume()->GetMass(true), "Mass");
  EXPECT_NE(out.find("Overall volume of \"SampleWorld\":0, is 768 L   and the daughter-included "
                     "mass to unlimited depth is " +
                     mass.str()),
            std::string::npos)
      << out.substr(out.size() > 400 ? out.size() - 400 : 0);
  // Puts the verbosity back to the default so later tests see the format of verbosity 1.
  Run("/vis/ASCIITree/verbose 1");
}

TEST_F(VisTree, UnknownVolumeOrSystemIsRefused) {
  Run("/vis/drawTree NoSuchVolume");
  EXPECT_NE(status, 0);
  Run("/vis/drawTree world OGL");
  EXPECT_NE(status, 0);
  // Called directly rather than through Run, so status keeps the value of the previous command.
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/vis/ASCIITree/verbose -1"), 0);
  // Drawing from a named volume prints only its subtree, so the world's name does not appear.
  const std::string sub = Run("/vis/drawTree WC3Frame");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(sub.find("SampleWorld"), std::string::npos);
  EXPECT_NE(sub.find("\"WC3Frame\":0 / \"sample_frame\""), std::string::npos);
}
