// The run manager's application states and refusals, each test with the program's own run
// manager (this test program makes one per process, as a user's program does).

#include <gtest/gtest.h>

#include <csignal>

#include "CoutCapture.hh"
#include "G4RunManager.hh"
#include "G4RunManagerFactory.hh"
#include "G4StateManager.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "KernelTestProgram.hh"

namespace {

// Returns the UI command status, which the tests compare with fCommandSucceeded or
// fIllegalApplicationState.
G4int Apply(const char* command) {
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

G4ApplicationState State() {
  return G4StateManager::GetStateManager()->GetCurrentState();
}

TEST(RunStates, BeamOnIsRefusedBeforeInitializeAndInitializeLeadsToIdle) {
  CoutCapture capture;
  // The test owns this run manager and deletes it at the end, following the state from PreInit
  // through Idle to Quit.
  G4RunManager* runManager = G4RunManagerFactory::CreateRunManager(G4RunManagerType::Default);
  runManager->SetUserInitialization(new kerneltest::SlabDetector);
  runManager->SetUserInitialization(new kerneltest::DecayPhysicsList);
  runManager->SetUserInitialization(new kerneltest::RecordingActions);
  EXPECT_EQ(State(), G4State_PreInit);

  // Before initialisation both routes are refused: the command by its state check, and the direct
  // BeamOn by the run manager, which writes to the error stream and runs no event.
  EXPECT_EQ(Apply("/run/beamOn 1"), fIllegalApplicationState);
  runManager->BeamOn(1);
  EXPECT_NE(capture.Err().find("BeamOn() ignored"), std::string::npos);
  EXPECT_EQ(kerneltest::Record().events, 0);

  ASSERT_EQ(Apply("/run/initialize"), fCommandSucceeded);
  EXPECT_EQ(State(), G4State_Idle);
  ASSERT_EQ(Apply("/gun/particle geantino"), fCommandSucceeded);
  EXPECT_EQ(Apply("/run/beamOn 3"), fCommandSucceeded);
  // RunRecorder cleared the Recorder when this run started, so events counts only these 3.
  EXPECT_EQ(kerneltest::Record().events, 3);
  EXPECT_EQ(State(), G4State_Idle);
  // Commands of a running event are refused between runs.
  EXPECT_EQ(Apply("/run/abortCurrentEvent"), fIllegalApplicationState);
  delete runManager;
  EXPECT_EQ(State(), G4State_Quit);
}

TEST(RunStatesDeathTest, InitializeWithoutDetectorConstructionIsFatal) {
  // EXPECT_EXIT runs the block in a child process, so the abort ends only the child.
  EXPECT_EXIT(
      {
        auto* runManager = new G4RunManager;
        runManager->SetUserInitialization(new kerneltest::DecayPhysicsList);
        runManager->Initialize();
      },
      ::testing::KilledBySignal(SIGABRT), "G4VUserDetectorConstruction is not defined");
}

// The second construction is what aborts; the first only makes the one run manager allowed.
TEST(RunStatesDeathTest, ASecondRunManagerIsFatal) {
  EXPECT_EXIT(
      {
        new G4RunManager;
        new G4RunManager;
      },
      ::testing::KilledBySignal(SIGABRT), "only one run manager may exist");
}

}  // namespace
