/*
 * Runs G4UIterminal and G4UIExecutive sessions with std::cin, std::cout and std::cerr redirected
 * to string streams. Each test types its input as one string, then inspects the prompts, results
 * and error messages. Type swaps the stream buffers, and Run also starts a terminal session that
 * reads until exit or end of input. TearDown restores the saved buffers and clears the
 * end-of-input state that a finished session leaves on std::cin.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "G4StateManager.hh"
#include "G4UIExecutive.hh"
#include "G4UIcsh.hh"
#include "G4UImanager.hh"
#include "G4UIterminal.hh"
#include "intercoms/TestMessenger.hh"

namespace {
// Feeds the session's standard input from a string and collects what it prints, so that the
// terminal session runs without a terminal.
class TerminalSessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::cin.rdbuf(savedIn);
    std::cout.rdbuf(savedOut);
    std::cerr.rdbuf(savedErr);
    // Without clear(), std::cin would keep its end-of-file and fail bits and stop reading in later
    // tests.
    std::cin.clear();
  }

  void Type(const std::string& lines) {
    input.str(lines);
    std::cin.rdbuf(input.rdbuf());
    std::cout.rdbuf(output.rdbuf());
    std::cerr.rdbuf(errors.rdbuf());
  }

  void Run(const std::string& lines) {
    Type(lines);
    G4UIterminal terminal;
    terminal.SessionStart();
  }

  TestMessenger messenger;
  std::istringstream input;
  std::ostringstream output;
  std::ostringstream errors;
  // The original buffers are captured at construction, before Type redirects anything.
  std::streambuf* savedIn = std::cin.rdbuf();
  std::streambuf* savedOut = std::cout.rdbuf();
  std::streambuf* savedErr = std::cerr.rdbuf();
};
}  // namespace

TEST_F(TerminalSessionTest, AppliesCommandsUntilExitWithTheStateAsPrompt) {
  // The second line is refused, but the session goes on. exit ends the session, so the final
  // 'printModulo 9' is never applied.
  Run("/test/printModulo 5\n/test/printModulo 0\n/test/visible yes\nexit\n/test/printModulo 9\n");
  EXPECT_EQ(messenger.printModulo, 5);
  EXPECT_TRUE(messenger.visible);
  // rfind at position 0 checks that the output begins with the prompt, which is the state name.
  EXPECT_EQ(output.str().rfind("PreInit> ", 0), 0u) << output.str();
  EXPECT_NE(errors.str().find(
                "Parameters out of range </test/printModulo 0> : EventNb=0 is out of range"),
            std::string::npos)
      << errors.str();
}

TEST_F(TerminalSessionTest, EndOfInputEndsTheSession) {
  // With no exit and no final newline, reaching end of input alone ends the session after the
  // command is applied.
  Run("/test/printModulo 6");
  EXPECT_EQ(messenger.printModulo, 6);
}

TEST_F(TerminalSessionTest, DirectoriesAndRelativeCommands) {
  // Relative paths resolve against cd: printModulo 8 runs in /test, '../control' is taken from
  // there, and '../test/visible' is taken from /control.
  Run("cd /test\npwd\nprintModulo 8\ncd ../control\nls\ncd /nowhere\nls /test/\n"
      "../test/visible 1\n");
  EXPECT_EQ(messenger.printModulo, 8);
  EXPECT_TRUE(messenger.visible);
  const std::string out = output.str();
  EXPECT_NE(out.find("Current Working Directory : /test/"), std::string::npos);
  EXPECT_NE(out.find("Command directory path : /control/"), std::string::npos);
  EXPECT_NE(out.find("directory </nowhere> not found."), std::string::npos);
  EXPECT_NE(out.find("   printModulo * Print events modulo n"), std::string::npos);
}

TEST_F(TerminalSessionTest, HistoryRepeatAndCurrentValues) {
  // The history is capped at 2, leaving debugEvent 4 and reset as entries 0 and 1. '!0' reruns
  // debugEvent 4, so it is recorded twice, and '!99' names no entry.
  Run("/control/maximumStoredHistory 2\n/test/debugEvent 4\n/test/reset\nhistory\n!0\n!99\n"
      "?/test/position\n");
  G4UImanager::GetUIpointer()->SetMaxHistSize(20);
  EXPECT_EQ(messenger.debugEvents, (std::vector<G4int>{4, 4}));
  const std::string out = output.str();
  EXPECT_NE(out.find("0: /test/debugEvent 4\n1: /test/reset\n"), std::string::npos) << out;
  EXPECT_NE(errors.str().find("history 99 is not found."), std::string::npos);
  EXPECT_NE(out.find("Current value(s) of the parameter(s) : 1 2 3 cm"), std::string::npos);
}

TEST_F(TerminalSessionTest, HelpShowsACommandOrBrowsesTheTree) {
  // After help on one command, bare 'help' opens the tree browser. There 'abc' asks for a number
  // again and 0 leaves the browser.
  Run("help /test/printModulo\nhelp\n1\n-1\nabc\n0\nexit\n");
  const std::string out = output.str();
  EXPECT_NE(out.find("Command /test/printModulo"), std::string::npos);
  EXPECT_NE(out.find("Parameter : EventNb"), std::string::npos);
  EXPECT_NE(out.find(" Range of parameters : EventNb>0"), std::string::npos);
  EXPECT_NE(out.find("Command directory path : /control/"), std::string::npos);
  EXPECT_NE(out.find("Not a number, once more"), std::string::npos);
  EXPECT_NE(out.find("Exit from HELP."), std::string::npos);
}

TEST_F(TerminalSessionTest, HelpEndsAtTheEndOfInput) {
  Run("help\n");
  EXPECT_NE(output.str().find("Exit from HELP."), std::string::npos);
}

TEST_F(TerminalSessionTest, PauseRefusesExitAndEndsOnContinue) {
  Type("exit\n/test/printModulo 3\ncontinue\n/test/printModulo 4\n");
  G4UIterminal terminal;
  // A pause session does not end on exit. It applies printModulo 3 and ends at continue, so
  // 'printModulo 4' is never applied.
  terminal.PauseSessionStart("EndOfEvent");
  EXPECT_EQ(messenger.printModulo, 3);
  EXPECT_NE(output.str().find("EndOfEvent> "), std::string::npos);
  EXPECT_NE(output.str().find("You are now processing RUN."), std::string::npos);
}

TEST_F(TerminalSessionTest, ExecutiveStartsATerminalSessionWithItsOwnPrompt) {
  Type("/test/printModulo 12\n");
  char name[] = "detsim";
  char* argv[] = {name, nullptr};
  auto* ui = new G4UIExecutive(1, argv);
  EXPECT_FALSE(ui->IsGUI());
  // The test checks the text around %h and that %/ becomes the current directory, '/'.
  ui->SetPrompt("tarvo(%h)%/> ");
  ui->SessionStart();
  delete ui;
  EXPECT_EQ(messenger.printModulo, 12);
  EXPECT_NE(output.str().find("tarvo("), std::string::npos);
  EXPECT_NE(output.str().find(")/> "), std::string::npos);
  // Deleting the executive leaves the manager with no session.
  EXPECT_EQ(G4UImanager::GetUIpointer()->GetSession(), nullptr);
}
