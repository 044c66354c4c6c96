/*
 * Checks how commands and directories enter and leave the UI manager's command tree. Commands
 * built in a scope can be found by their full path, and their directories take their guidance as a
 * title. Leaving the scope removes the commands and prunes directories left empty. Further tests
 * cover a duplicate path, a relative path and a directory path with no trailing slash.
 */
#include <gtest/gtest.h>

#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"
#include "G4UImanager.hh"
#include "support/CoutCapture.hh"

TEST(G4UIcommandTree, CommandsJoinAndLeaveTheTree) {
  G4UIcommandTree* top = G4UImanager::GetUIpointer()->GetTree();
  {
    G4UIdirectory dir("/tarvo/B1/");
    dir.SetGuidance("Commands for a TARVO sub-detector.");
    G4UIcmdWithoutParameter build("/tarvo/B1/build", nullptr);
    G4UIcmdWithoutParameter other("/tarvo/other", nullptr);
    EXPECT_EQ(top->FindPath("/tarvo/B1/build"), &build);
    EXPECT_EQ(top->FindPath("/tarvo/other"), &other);
    G4UIcommandTree* b1 = top->FindCommandTree("/tarvo/B1/");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->GetTitle(), "Commands for a TARVO sub-detector.");
    // Only build sits directly in B1, because other is one level up under /tarvo/.
    EXPECT_EQ(b1->GetCommandEntry(), 1);
    // /tarvo/ was never declared as a G4UIdirectory, so the tree created it from the command
    // paths, and it carries the placeholder title.
    EXPECT_EQ(top->FindCommandTree("/tarvo/")->GetTitle(), "...Title not available...");
  }
  EXPECT_EQ(top->FindPath("/tarvo/B1/build"), nullptr);
  // Once build and other are destroyed, the whole /tarvo/ branch is gone, not just emptied.
  EXPECT_EQ(top->FindCommandTree("/tarvo/"), nullptr);
}

TEST(G4UIcommandTree, DuplicatePathWarnsAndKeepsTheFirst) {
  G4UIcmdWithoutParameter first("/dup/cmd", nullptr);
  CoutCapture capture;
  G4UIcmdWithoutParameter second("/dup/cmd", nullptr);
  EXPECT_NE(capture.Out().find("Command </dup/cmd> already exists"), std::string::npos);
  // The second construction leaves the first command registered, and lookup still returns it.
  EXPECT_EQ(G4UImanager::GetUIpointer()->FindCommand("/dup/cmd"), &first);
}

TEST(G4UIcommandDeathTest, RelativePathIsAFatalSetupError) {
  EXPECT_DEATH(G4UIcmdWithoutParameter("relative/path", nullptr),
               "must be a full path(.|\n)*Aborting execution");
}

TEST(G4UIdirectory, MissingTrailingSlashIsAddedWithAWarning) {
  CoutCapture capture;
  G4UIdirectory dir("/noslash");
  EXPECT_EQ(dir.GetCommandPath(), "/noslash/");
  EXPECT_NE(capture.Out().find("must end with '/'"), std::string::npos);
}
