/*
 * Drives the UI manager with command lines aimed at the commands that TestMessenger defines. For
 * each line it checks the returned status, the completed value string handed to SetNewValue, and
 * the single refusal line printed to G4cerr. The case table covers booleans, integers, doubles
 * with and without units, vectors and strings, together with defaults, ranges, candidates and
 * unknown paths. The other tests cover conversion into internal units, refusal reasons, state
 * restrictions, a failing messenger and the string converters. The fixture puts the application
 * state back to PreInit after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "G4StateManager.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "TestMessenger.hh"
#include "support/CoutCapture.hh"

namespace {
class CommandTableTest : public ::testing::Test {
 protected:
  void TearDown() override { G4StateManager::GetStateManager()->SetNewState(G4State_PreInit); }

  G4UImanager* ui = G4UImanager::GetUIpointer();
};

struct Case {
  // The line goes to ApplyCommand as typed. A doubled slash still finds the command, but a path
  // without the leading slash, or one naming only a directory, is not found.
  const char* line;
  // Refusal codes are a base code plus the index of the parameter at fault: +1 is the unit of
  // /test/width and +3 the unit of /test/position. The +99 offset marks a failed command range, as
  // with /test/window -10 -20.
  G4int status;
  // The string after completion, not the typed text. For example, /test/gap 5 cm arrives as 50 mm
  // in the default unit. /test/position 4 5 arrives as 4 5 3 cm, with z and the unit taken from
  // the current value, and ! keeps a current component.
  const char* received;  // what SetNewValue got; nullptr when it must not be called
};

// Refusal codes and completed parameter lists as Geant4 11 gives them for the same commands.
const Case kCases[] = {
    // booleans, in every spelling Geant4 accepts
    {"/test/visible true", fCommandSucceeded, "true"},
    {"/test/visible FALSE", fCommandSucceeded, "FALSE"},
    {"/test/visible 1", fCommandSucceeded, "1"},
    {"/test/visible n", fCommandSucceeded, "n"},
    {"/test/visible Yes", fCommandSucceeded, "Yes"},
    {"/test/visible maybe", fParameterUnreadable, nullptr},
    {"/test/visible 2", fParameterUnreadable, nullptr},
    {"/test/visible", fParameterUnreadable, nullptr},
    {"/test//visible 1", fCommandSucceeded, "1"},
    // candidates and an omittable string with a default
    {"/test/drawTracks", fCommandSucceeded, "all"},
    {"/test/drawTracks charged+n", fCommandSucceeded, "charged+n"},
    {"/test/drawTracks everything", fParameterOutOfCandidates, nullptr},
    // the last string parameter takes the rest of the line, up to a comment
    {"/test/label hello world  # a note", fCommandSucceeded, "hello world"},
    {"/test/label \"quoted text\"", fCommandSucceeded, "\"quoted text\""},
    {"/test/label \"unterminated text", fParameterUnreadable, nullptr},
    // integers with a command range
    {"/test/printModulo 10", fCommandSucceeded, "10"},
    {"/test/printModulo 0", fParameterOutOfRange + 99, nullptr},
    {"/test/printModulo -3", fParameterOutOfRange + 99, nullptr},
    {"/test/printModulo 1.5", fParameterUnreadable, nullptr},
    {"/test/printModulo ten", fParameterUnreadable, nullptr},
    {"/test/printModulo 99999999999", fParameterUnreadable, nullptr},
    {"/test/debugEvent 0", fCommandSucceeded, "0"},
    {"/test/debugEvent -1", fParameterOutOfRange + 99, nullptr},
    // a double without unit, unnamed parameter with a default but not omittable
    {"/test/Rate 40000", fCommandSucceeded, "40000"},
    {"/test/Rate 4e4", fCommandSucceeded, "4e4"},
    {"/test/Rate -1.5E-3", fCommandSucceeded, "-1.5E-3"},
    {"/test/Rate", fParameterUnreadable, nullptr},
    {"/test/Rate 1e", fParameterUnreadable, nullptr},
    {"/test/Rate nan", fParameterUnreadable, nullptr},
    // a double with a unit of the Length category
    {"/test/width 12 cm", fCommandSucceeded, "12 cm"},
    {"/test/width 1.5 micrometer", fCommandSucceeded, "1.5 micrometer"},
    {"/test/width 12", fParameterUnreadable + 1, nullptr},
    {"/test/width 12 GeV", fParameterOutOfCandidates + 1, nullptr},
    {"/test/width 12 furlong", fParameterOutOfCandidates + 1, nullptr},
    {"/test/width cm", fParameterUnreadable, nullptr},
    // a default unit, and a range checked in that unit whatever unit is typed
    {"/test/gap 5", fCommandSucceeded, "5 mm"},
    {"/test/gap 5 cm", fCommandSucceeded, "50 mm"},
    {"/test/gap 20 cm", fParameterOutOfRange + 99, nullptr},
    {"/test/gap 0.2 m", fParameterOutOfRange + 99, nullptr},
    {"/test/gap -1 um", fParameterOutOfRange + 99, nullptr},
    {"/test/gap 5 s", fParameterOutOfCandidates + 1, nullptr},
    // a 3-vector with a default unit and the current value as default
    {"/test/position 4 5 6 mm", fCommandSucceeded, "4 5 6 mm"},
    {"/test/position 4 5 6", fCommandSucceeded, "4 5 6 cm"},
    {"/test/position 4 5", fCommandSucceeded, "4 5 3 cm"},
    {"/test/position", fCommandSucceeded, "1 2 3 cm"},
    {"/test/position ! ! 9 m", fCommandSucceeded, "1 2 9 m"},
    {"/test/position 4 five 6", fParameterUnreadable + 1, nullptr},
    {"/test/position 4 5 6 kg", fParameterOutOfCandidates + 3, nullptr},
    // a plain command with several parameters, parameter ranges and a command range
    {"/test/sensitive crystalSD segment", fCommandSucceeded, "crystalSD segment"},
    {"/test/sensitive crystalSD", fParameterUnreadable + 1, nullptr},
    {"/test/window -100", fCommandSucceeded, "-100 500"},
    {"/test/window -100 -50", fCommandSucceeded, "-100 -50"},
    {"/test/window 100 200", fParameterOutOfRange, nullptr},
    {"/test/window -10 -20", fParameterOutOfRange + 99, nullptr},
    // a command without parameter ignores what follows it
    {"/test/reset", fCommandSucceeded, ""},
    {"/test/reset now", fCommandSucceeded, ""},
    // unknown commands and directories
    {"/test/nosuch 1", fCommandNotFound, nullptr},
    {"/test", fCommandNotFound, nullptr},
    {"/test/", fCommandNotFound, nullptr},
    {"test/visible 1", fCommandNotFound, nullptr},
};
}  // namespace

TEST_F(CommandTableTest, StatusAndCompletedParameters) {
  for (const Case& c : kCases) {
    // A fresh messenger for each case, so the current values used as defaults are the initial ones
    // and cannot be changed by an earlier case.
    TestMessenger messenger;
    // The sentinel tells a call that never happened apart from one that received an empty string,
    // as /test/reset does.
    messenger.received = "<not called>";
    CoutCapture capture;
    EXPECT_EQ(ui->ApplyCommand(c.line), c.status) << c.line;
    EXPECT_EQ(messenger.received, c.received ? c.received : "<not called>") << c.line;
    const std::string& err = capture.Err();
    // Success must leave G4cerr empty. A refusal prints exactly one line, and that line must quote
    // the command as typed.
    if (c.status == fCommandSucceeded) {
      EXPECT_EQ(err, "") << c.line;
    } else {
      // One line, naming the command.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.line << "\n" << err;
      EXPECT_NE(err.find(c.line), std::string::npos) << c.line << "\n" << err;
    }
  }
}

TEST_F(CommandTableTest, ValuesArriveInInternalUnits) {
  TestMessenger messenger;
  // A status of 0 is success. The messenger stores values in internal units, so 12 cm arrives as
  // 120 and 2.5 um as 0.0025.
  ASSERT_EQ(ui->ApplyCommand("/test/width 12 cm"), 0);
  EXPECT_DOUBLE_EQ(messenger.width, 120 * mm);
  ASSERT_EQ(ui->ApplyCommand("/test/width 2.5 um"), 0);
  EXPECT_DOUBLE_EQ(messenger.width, 2.5e-3 * mm);
  ASSERT_EQ(ui->ApplyCommand("/test/gap 0.05 m"), 0);
  EXPECT_DOUBLE_EQ(messenger.gap, 50 * mm);
  // With no unit given, the position takes its default unit cm, so -5 becomes -50 mm.
  ASSERT_EQ(ui->ApplyCommand("/test/position 0 0 -5"), 0);
  EXPECT_EQ(messenger.position, G4ThreeVector(0, 0, -50 * mm));
  ASSERT_EQ(ui->ApplyCommand("/test/visible yes"), 0);
  EXPECT_TRUE(messenger.visible);
  ASSERT_EQ(ui->ApplyCommand("/test/Rate 4e4"), 0);
  EXPECT_DOUBLE_EQ(messenger.rate, 40000.);
}

TEST_F(CommandTableTest, RefusalLinesGiveTheReason) {
  TestMessenger messenger;
  // Each reason is a fragment of the refusal line: the range expression for a command range, the
  // candidate list for a string, and the index and name of the parameter otherwise.
  const std::pair<const char*, const char*> cases[] = {
      {"/test/nosuch 1", "COMMAND NOT FOUND"},
      {"/test/printModulo 0", "EventNb>0"},
      {"/test/visible maybe", "'maybe' is not a boolean"},
      {"/test/drawTracks everything", "none neutral charged charged+n all"},
      {"/test/sensitive crystalSD", "parameter 1 (Type): is not omittable"},
      {"/test/width 12 GeV", "parameter 1 (Unit): 'GeV' is not one of the candidates"},
      {"/test/window 100 200", "parameter 0 (tmin): 100 is out of range (tmin<=0)"},
  };
  for (const auto& [line, reason] : cases) {
    CoutCapture capture;
    ui->ApplyCommand(line);
    EXPECT_NE(capture.Err().find(reason), std::string::npos) << line << "\n" << capture.Err();
  }
}

TEST_F(CommandTableTest, WrongStateIsRefusedAndTheSettingKept) {
  TestMessenger messenger;
  // GeomClosed is outside the states Rate and printModulo accept, while /test/visible is still
  // accepted in it.
  G4StateManager::GetStateManager()->SetNewState(G4State_GeomClosed);
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/test/Rate 40000"), fIllegalApplicationState);
  EXPECT_EQ(ui->ApplyCommand("/test/printModulo 5"), fIllegalApplicationState);
  // The refused commands leave the messenger at its initial 80000 and 1.
  EXPECT_DOUBLE_EQ(messenger.rate, 80000.);
  EXPECT_EQ(messenger.printModulo, 1);
  EXPECT_NE(capture.Err().find("Illegal application state </test/Rate 40000> : the state is "
                               "GeomClosed, the command is available in PreInit Idle"),
            std::string::npos)
      << capture.Err();
  EXPECT_EQ(ui->ApplyCommand("/test/visible 1"), fCommandSucceeded);

  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
  EXPECT_EQ(ui->ApplyCommand("/test/Rate 40000"), fCommandSucceeded);
  EXPECT_DOUBLE_EQ(messenger.rate, 40000.);
}

TEST_F(CommandTableTest, MessengerFailureIsReturnedAndPrinted) {
  struct FailingMessenger : G4UImessenger {
    FailingMessenger() : cmd("/test/fail", this) {}
    // CommandFailed records a code and message on the command. ApplyCommand then returns that code
    // instead of success and prints the message in one line.
    void SetNewValue(G4UIcommand* command, G4String) override {
      G4ExceptionDescription ed;
      ed << "the detector is not built";
      command->CommandFailed(7, ed);
    }
    G4UIcmdWithoutParameter cmd;
  } messenger;
  CoutCapture capture;
  EXPECT_EQ(ui->ApplyCommand("/test/fail"), 7);
  EXPECT_NE(capture.Err().find("Command failed (7) </test/fail> : the detector is not built"),
            std::string::npos)
      << capture.Err();
  EXPECT_EQ(messenger.cmd.IfCommandFailed(), 7);
}

TEST_F(CommandTableTest, ConvertersRoundTrip) {
  // true converts to the text 1. When a unit is given, the value is divided by it, so 25 mm in cm
  // is 2.5.
  EXPECT_EQ(G4UIcommand::ConvertToString(true), "1");
  EXPECT_EQ(G4UIcommand::ConvertToString(-42), "-42");
  EXPECT_EQ(G4UIcommand::ConvertToString(2.5), "2.5");
  EXPECT_EQ(G4UIcommand::ConvertToString(25 * mm, "cm"), "2.5 cm");
  EXPECT_EQ(G4UIcommand::ConvertToString(G4ThreeVector(10, 20, 30), "cm"), "1 2 3 cm");
  // Dimensioned text is multiplied by its unit, so 3 keV becomes 3e-3 in MeV.
  EXPECT_DOUBLE_EQ(G4UIcommand::ConvertToDimensionedDouble("3 keV"), 3e-3);
  EXPECT_EQ(G4UIcommand::ConvertToDimensioned3Vector("1 2 3 m"), G4ThreeVector(1e3, 2e3, 3e3));
  EXPECT_TRUE(G4UIcommand::ConvertToBool("TRUE"));
  EXPECT_FALSE(G4UIcommand::ConvertToBool("0"));
  EXPECT_EQ(G4UIcommand::ConvertToInt("17"), 17);
  EXPECT_EQ(G4UIcommand::ConvertToLongInt("12345678901"), 12345678901L);
  EXPECT_EQ(G4UIcommand::CategoryOf("ns"), "Time");
  // The list gives the symbols first, then the full names.
  EXPECT_EQ(G4UIcommand::UnitsList("Angle"), "rad mrad deg radian milliradian degree");

  TestMessenger messenger;
  // The best-unit form chooses the unit the way G4BestUnit does, so 1500 mm becomes 1.5 m. The
  // default-unit form always uses the command's default unit, so 2 cm is written as 20 mm.
  EXPECT_EQ(G4StrUtil::rstrip_copy(messenger.widthCmd->ConvertToStringWithBestUnit(1500 * mm)),
            "1.5 m");
  EXPECT_EQ(messenger.gapCmd->ConvertToStringWithDefaultUnit(2 * cm), "20 mm");
  EXPECT_EQ(ui->GetCurrentValues("/test/position"), "1 2 3 cm");
  // A component is picked either by 1-based index or by parameter name: index 3 is z = 3, and Y is
  // 2.
  EXPECT_DOUBLE_EQ(ui->GetCurrentDoubleValue("/test/position", 3), 3.);
  EXPECT_DOUBLE_EQ(ui->GetCurrentDoubleValue("/test/position", "Y"), 2.);

  // The precision setting is static, so it is switched off again before the test ends. With it on,
  // 0.1 prints with 17 significant digits.
  G4UImanager::UseDoublePrecision(true);
  EXPECT_EQ(G4UIcommand::ConvertToString(0.1), "0.10000000000000001");
  G4UImanager::UseDoublePrecision(false);
}
