/*
 * Checks how G4Exception reports problems. A warning prints a framed banner to G4cout and returns.
 * Fatal severities print an error banner and abort the process. A handler registered with the
 * state manager takes the call instead of the default path, and a suppression level lets a fatal
 * call continue with a warning. The death tests run each call in a child process, so the abort
 * ends only that child.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "G4Exception.hh"
#include "G4StateManager.hh"
#include "G4VExceptionHandler.hh"
#include "support/CoutCapture.hh"

TEST(G4Exception, WarningPrintsBannerAndContinues) {
  CoutCapture capture;
  G4Exception("Counter::SetWidth()", "Tarvo001", JustWarning, "width is negative");
  const std::string& out = capture.Out();
  EXPECT_NE(out.find("-------- WWWW ------- G4Exception-START -------- WWWW -------"),
            std::string::npos);
  EXPECT_NE(out.find("*** G4Exception : Tarvo001"), std::string::npos);
  EXPECT_NE(out.find("      issued by : Counter::SetWidth()"), std::string::npos);
  EXPECT_NE(out.find("width is negative"), std::string::npos);
  EXPECT_NE(out.find("*** This is just a warning message. ***"), std::string::npos);
  EXPECT_NE(out.find("-------- WWWW -------- G4Exception-END --------- WWWW -------"),
            std::string::npos);
  // A warning returns without moving the application state.
  EXPECT_EQ(G4StateManager::GetStateManager()->GetCurrentState(), G4State_PreInit);
}

TEST(G4ExceptionDeathTest, FatalSeveritiesPrintBannerAndEndTheProgram) {
  const G4ExceptionSeverity fatal[] = {FatalException, FatalErrorInArgument, RunMustBeAborted,
                                       EventMustBeAborted};
  // Each severity gets its own child process. The (.|\n)* pieces let the pattern span the separate
  // banner lines, and the severity is streamed into the failure message so a failure shows which
  // one broke.
  for (const auto severity : fatal) {
    EXPECT_EXIT(G4Exception("World::Build()", "Geom042", severity, "no world volume"),
                ::testing::KilledBySignal(SIGABRT),
                "-------- EEEE ------- G4Exception-START -------- EEEE -------(.|\n)*"
                "G4Exception : Geom042(.|\n)*issued by : World::Build\\(\\)(.|\n)*"
                "no world volume(.|\n)*Aborting execution")
        << "severity " << severity;
  }
}

TEST(G4ExceptionDeathTest, DescriptionStreamAndCommentsAreReported) {
  G4ExceptionDescription description;
  // The expected text shows the stream contents and the trailing comment joined by one space, with
  // 3.5 printed without trailing zeros.
  description << "value " << 3.5 << " out of range";
  EXPECT_DEATH(G4Exception("Origin", "Code", FatalErrorInArgument, description, "see manual"),
               "value 3.5 out of range see manual(.|\n)*Fatal Error In Argument");
}

namespace {
class RecordingHandler : public G4VExceptionHandler {
 public:
  G4bool Notify(const char* origin, const char* code, G4ExceptionSeverity severity,
                const char* description) override {
    last = std::string(origin) + "|" + code + "|" + description;
    lastSeverity = severity;
    // Returning false makes the FatalException call below return instead of aborting, which is why
    // the test can go on to inspect the recorded fields.
    return false;
  }
  std::string last;
  G4ExceptionSeverity lastSeverity = JustWarning;
};
}  // namespace

TEST(G4Exception, RegisteredHandlerDecides) {
  {
    RecordingHandler handler;
    EXPECT_EQ(G4StateManager::GetStateManager()->GetExceptionHandler(), &handler);
    G4Exception("A::B()", "C01", FatalException, "handled");
    EXPECT_EQ(handler.last, "A::B()|C01|handled");
    EXPECT_EQ(handler.lastSeverity, FatalException);
  }
  EXPECT_EQ(G4StateManager::GetStateManager()->GetExceptionHandler(), nullptr);
}

TEST(G4Exception, SuppressedAbortionContinuesWithAWarning) {
  CoutCapture capture;
  // Reset to 0 before any assertion can return early, because the level is static and would let
  // fatal calls in later tests continue.
  G4StateManager::SetSuppressAbortion(2);
  G4Exception("A::B()", "C02", FatalException, "suppressed");
  G4StateManager::SetSuppressAbortion(0);
  EXPECT_NE(capture.Err().find("*** G4Exception: Abortion suppressed ***"), std::string::npos);
  EXPECT_NE(G4StateManager::GetStateManager()->GetCurrentState(), G4State_Abort);
}
