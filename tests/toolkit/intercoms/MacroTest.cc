/*
 * Exercises macro execution through /control commands against a TestMessenger: line parsing,
 * verbose echo, stopping on a refused command, nesting, aliases, loops, environment arithmetic,
 * macro search paths, the manual and command history. Each test builds its own messenger, so the
 * /test/ commands exist only for that test. Each test also writes macro files into a temporary
 * directory that SetUp creates and TearDown removes. G4UImanager is a process-wide singleton, so
 * TearDown also resets its verbose level and macro search path to keep these settings from
 * reaching later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "TestMessenger.hh"
#include "support/CoutCapture.hh"

namespace fs = std::filesystem;

namespace {
// Each test writes its macro files into a fresh directory of its own.
class MacroTest : public ::testing::Test {
 protected:
  // The directory is named after the current test so tests never share macro files, and remove_all
  // first clears anything left by an earlier aborted run.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / (std::string("tarvo_macro_") + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    ui->SetVerboseLevel(0);
    ui->SetMacroSearchPath("");
    ui->ParseMacroSearchPath();
  }

  // Writes text to a file in the test directory and returns its full path. Writing the same name
  // again truncates and replaces the file, which the nesting test relies on.
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    return path.string();
  }

  G4UImanager* ui = G4UImanager::GetUIpointer();
  TestMessenger messenger;
  fs::path dir;
};
}  // namespace

TEST_F(MacroTest, RunsLineByLineSkippingCommentsAndBlankLines) {
  // Covers a full-line comment, a blank line, leading spaces with a trailing comment, and a
  // tab-indented line continued onto the next with ' _'. It also has a CRLF line ending and a last
  // line with no newline.
  const auto macro = Write("run.mac",
                           "# set up the counter\n"
                           "\n"
                           "   /test/visible true   # trailing comment\n"
                           "\t/test/width 12 _\n"
                           "   cm\n"
                           "/test/printModulo 7\r\n"
                           "/test/debugEvent 5");
  EXPECT_EQ(ui->ApplyCommand("/control/execute " + macro), fCommandSucceeded);
  EXPECT_TRUE(messenger.visible);
  // The continuation joins '12' and 'cm' into '/test/width 12 cm', so the stored width is 120 mm
  // in internal units.
  EXPECT_DOUBLE_EQ(messenger.width, 120 * mm);
  EXPECT_EQ(messenger.printModulo, 7);
  EXPECT_EQ(messenger.debugEvents, std::vector<G4int>{5});
}

TEST_F(MacroTest, VerboseEchoesCommandsAndAtLevelTwoComments) {
  const auto macro = Write("echo.mac", "# a comment\n/test/printModulo 3\n");
  // Level 0 echoes nothing, level 1 echoes commands, and level 2 also echoes comment lines, as the
  // two expectations below encode per level.
  for (const G4int level : {0, 1, 2}) {
    ui->SetVerboseLevel(level);
    CoutCapture capture;
    ASSERT_EQ(ui->ApplyCommand("/control/execute " + macro), fCommandSucceeded);
    const std::string& out = capture.Out();
    EXPECT_EQ(out.find("/test/printModulo 3\n") != std::string::npos, level >= 1) << level;
    EXPECT_EQ(out.find("# a comment\n") != std::string::npos, level == 2) << level;
  }
}

TEST_F(MacroTest, StopsAtTheFirstRefusedCommand) {
  const auto macro = Write("bad.mac",
                           "/test/printModulo 4\n"
                           "/test/printModulo 0\n"
                           "/test/printModulo 9\n");
  CoutCapture capture;
  // The second line breaks EventNb>0, so the third never runs and printModulo stays 4. The macro's
  // result and GetLastReturnCode both report the same code.
  EXPECT_EQ(ui->ApplyCommand("/control/execute " + macro), fParameterOutOfRange + 99);
  EXPECT_EQ(messenger.printModulo, 4);
  EXPECT_NE(capture.Err().find("Batch is interrupted"), std::string::npos);
  EXPECT_EQ(ui->GetLastReturnCode(), fParameterOutOfRange + 99);
}

TEST_F(MacroTest, NestedMacrosRunAndAFailureStopsTheOuterOneToo) {
  const auto inner = Write("inner.mac", "/test/debugEvent 2\n");
  const auto outer = Write(
      "outer.mac", "/test/debugEvent 1\n/control/execute " + inner + "\n/test/debugEvent 3\n");
  EXPECT_EQ(ui->ApplyCommand("/control/execute " + outer), fCommandSucceeded);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{1, 2, 3}));

  // Rewriting inner.mac with an unknown command makes the nested execute fail. The failure carries
  // up, so outer.mac stops before debugEvent 3 and returns fCommandNotFound.
  Write("inner.mac", "/test/nosuch\n");
  messenger.debugEvents.clear();
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/control/execute " + outer), fCommandNotFound);
  EXPECT_EQ(messenger.debugEvents, std::vector<G4int>{1});
}

TEST_F(MacroTest, MissingMacroIsRefused) {
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/control/execute " + (dir / "nothere.mac").string()),
            fParameterUnreadable);
  EXPECT_NE(capture.Err().find("Can not open a macro file"), std::string::npos);
}

TEST_F(MacroTest, MacroExecutingItselfEndsWithAnError) {
  // The macro calls itself, and each level runs /test/reset once before recursing. The reset count
  // therefore equals the 64 levels that run before deeper nesting is refused.
  const auto macro =
      Write("self.mac", "/test/reset\n/control/execute " + (dir / "self.mac").string() + "\n");
  CoutCapture capture;
  EXPECT_NE(ui->ApplyCommand("/control/execute " + macro), fCommandSucceeded);
  EXPECT_EQ(messenger.resets, 64);
  EXPECT_NE(capture.Err().find("nested deeper than 64 levels"), std::string::npos);
}

TEST_F(MacroTest, AliasesAreSubstituted) {
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/control/alias n 7"), fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/test/printModulo {n}"), fCommandSucceeded);
  EXPECT_EQ(messenger.printModulo, 7);
  EXPECT_EQ(ui->ApplyCommand("/control/alias unit cm"), fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/control/alias which u"), fCommandSucceeded);
  // Braces nest: {which} becomes u, giving {unit}, which becomes cm. The command is then
  // /test/width 7 cm, which is 70 mm.
  EXPECT_EQ(ui->ApplyCommand("/test/width {n} {{which}nit}"), fCommandSucceeded);
  EXPECT_DOUBLE_EQ(messenger.width, 70 * mm);
  EXPECT_EQ(ui->ApplyCommand("/control/alias text \"two words\""), fCommandSucceeded);
  // The quotes around the alias value are dropped on substitution. The braces after # belong to
  // the comment, so the undefined name there does not make the command fail.
  EXPECT_EQ(ui->ApplyCommand("/control/echo value={text} # {not an alias}"), fCommandSucceeded);
  EXPECT_NE(capture.Out().find("value=two words\n"), std::string::npos) << capture.Out();

  EXPECT_EQ(ui->ApplyCommand("/test/printModulo {undefined}"), fAliasNotFound);
  // An unclosed brace is refused with the same code as an unknown alias, and it produces the 'does
  // not end' message checked below.
  EXPECT_EQ(ui->ApplyCommand("/test/printModulo {n"), fAliasNotFound);
  // Aliases in an alias command are substituted too, so only SetAlias can make one refer to
  // itself.
  ui->SetAlias("loop {loop}");
  // Substituting {loop} yields {loop} again, and the command ends refused with fAliasNotFound
  // instead of expanding forever.
  EXPECT_EQ(ui->ApplyCommand("/test/printModulo {loop}"), fAliasNotFound);
  EXPECT_NE(capture.Err().find("Alias <undefined> not found"), std::string::npos);
  EXPECT_NE(capture.Err().find("does not end"), std::string::npos);
  EXPECT_EQ(ui->ApplyCommand("/control/unalias n"), fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/test/printModulo {n}"), fAliasNotFound);
}

TEST_F(MacroTest, LoopAndForeachSetTheCounterAlias) {
  const auto body = Write("body.mac", "/test/debugEvent {i}\n");
  // The arguments are macro file, alias name, first value, last value and an optional step, so '1
  // 3' runs the body with i = 1, 2 and 3.
  EXPECT_EQ(ui->ApplyCommand("/control/loop " + body + " i 1 3"), fCommandSucceeded);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{1, 2, 3}));

  messenger.debugEvents.clear();
  // A negative step counts down, giving 6, 3 and 0.
  EXPECT_EQ(ui->ApplyCommand("/control/loop " + body + " i 6 0 -3"), fCommandSucceeded);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{6, 3, 0}));

  messenger.debugEvents.clear();
  // foreach takes its values from a quoted list and keeps their order and any duplicates.
  EXPECT_EQ(ui->ApplyCommand("/control/foreach " + body + " i \"5 9 5\""), fCommandSucceeded);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{5, 9, 5}));

  // Fractional steps reach the final value despite rounding.
  const auto gaps = Write("gaps.mac", "/test/label {g}\n/test/gap {g} cm\n");
  // Summing 0.1 three times does not give exactly 0.3, yet the last pass still sees g = 0.3, as
  // the label shows. The gap is 0.3 cm, which is 3 mm.
  EXPECT_EQ(ui->ApplyCommand("/control/loop " + gaps + " g 0 0.3 0.1"), fCommandSucceeded);
  EXPECT_EQ(messenger.label, "0.3");
  EXPECT_DOUBLE_EQ(messenger.gap, 3 * mm);

  // A refused command inside the body ends the loop.
  messenger.debugEvents.clear();
  CoutCapture capture;
  // Counting down from 1 to -1 runs 1 and 0. Then -1 breaks debugEvent's fNb>=0 range, and the
  // loop ends with an error.
  EXPECT_NE(ui->ApplyCommand("/control/loop " + body + " i 1 -1 -1"), fCommandSucceeded);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{1, 0}));
  // A zero step is refused.
  EXPECT_NE(ui->ApplyCommand("/control/loop " + body + " i 1 3 0"), fCommandSucceeded);
}

TEST_F(MacroTest, GetEnvArithmeticAndMacroPath) {
  setenv("TARVO_TEST_VALUE", "12", 1);
  // getEnv copies the shell variable into an alias of the same name, which the add below reads.
  EXPECT_EQ(ui->ApplyCommand("/control/getEnv TARVO_TEST_VALUE"), fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/control/add twice {TARVO_TEST_VALUE} {TARVO_TEST_VALUE}"),
            fCommandSucceeded);
  // twice is 12 + 12 = 24, and 24 / 8 gives half = 3, so the label reads '24 3'.
  EXPECT_EQ(ui->ApplyCommand("/control/divide half {twice} 8"), fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/test/label {twice} {half}"), fCommandSucceeded);
  EXPECT_EQ(messenger.label, "24 3");
  {
    CoutCapture capture;
    EXPECT_EQ(ui->ApplyCommand("/control/divide bad 1 0"), fParameterOutOfRange + 2);
    // An undefined shell variable only prints a message, and the command still reports success.
    EXPECT_EQ(ui->ApplyCommand("/control/getEnv TARVO_TEST_UNDEFINED_VARIABLE"), fCommandSucceeded);
    EXPECT_NE(capture.Err().find("is not defined as a shell variable"), std::string::npos);
  }

  fs::create_directories(dir / "macros");
  Write("macros/found.mac", "/test/printModulo 11\n");
  // The search path is colon-separated. The nonexistent first entry yields nothing, and found.mac
  // is resolved in the second entry.
  EXPECT_EQ(ui->ApplyCommand("/control/macroPath /nonexistent:" + (dir / "macros").string()),
            fCommandSucceeded);
  EXPECT_EQ(ui->ApplyCommand("/control/execute found.mac"), fCommandSucceeded);
  EXPECT_EQ(messenger.printModulo, 11);
}

TEST_F(MacroTest, ManualListsTheTreeAndHistoryKeepsAppliedCommands) {
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/control/manual /test/"), fCommandSucceeded);
  const std::string& out = capture.Out();
  EXPECT_NE(out.find("Command directory path : /test/"), std::string::npos);
  EXPECT_NE(out.find("Commands of the test messenger."), std::string::npos);
  EXPECT_NE(out.find("   printModulo * Print events modulo n"), std::string::npos);
  // In the listing, the capitalised Rate comes before debugEvent.
  EXPECT_LT(out.find("   Rate *"), out.find("   debugEvent *"));

  // With room for 3 entries, five commands leave printModulo 2, visible 0 and debugEvent 1, oldest
  // at index 0. The refused /test/nosuch is not among them.
  ui->SetMaxHistSize(3);
  for (const char* c : {"/test/reset", "/test/printModulo 2", "/test/nosuch", "/test/visible 0",
                        "/test/debugEvent 1"}) {
    ui->ApplyCommand(c);
  }
  ASSERT_EQ(ui->GetNumberOfHistory(), 3);
  EXPECT_EQ(ui->GetPreviousCommand(0), "/test/printModulo 2");
  EXPECT_EQ(ui->GetPreviousCommand(2), "/test/debugEvent 1");
  // The size stays in the singleton, so it is set back to a larger value for later tests.
  ui->SetMaxHistSize(20);
}
