// The event commands and what the event action does with them: which trajectories are drawn,
// the progress line every n-th event, the step listing of the chosen events only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventAction.hh"
#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4EventManager.hh"
#include "G4Gamma.hh"
#include "G4Neutron.hh"
#include "G4RunManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TrackingManager.hh"
#include "G4UImanager.hh"
#include "ProgressMeter.hh"
#include "Trajectory.hh"
#include "TruthRunFixture.hh"
#include "support/CoutCapture.hh"

namespace {

int Apply(const std::string& command) {
  CoutCapture quiet;
  return G4UImanager::GetUIpointer()->ApplyCommand(command);
}

// The action is built with null arguments because only its messenger is exercised here. Commands
// go through the UI manager, so each accepted command must change the action's members as its
// getters report them.
TEST(EventActionMessengerTest, CommandsSetTheEventActionsMembersAndRefuseBadValues) {
  G4RunManager runManager;  // its event manager makes the directory /event/
  EventAction action(nullptr, nullptr);
  EXPECT_EQ(action.GetDrawFlag(), "all");
  EXPECT_EQ(action.GetPrintModulo(), 0);

  EXPECT_EQ(Apply("/event/drawTracks charged"), 0);
  EXPECT_EQ(action.GetDrawFlag(), "charged");
  // Without an argument the flag falls back to "all", the command's default.
  EXPECT_EQ(Apply("/event/drawTracks"), 0);
  EXPECT_EQ(action.GetDrawFlag(), "all");
  EXPECT_EQ(Apply("/event/drawTracks charged+n"), 0);
  // The refused "muons" leaves the flag at the last accepted value, "charged+n".
  EXPECT_NE(Apply("/event/drawTracks muons"), 0);
  EXPECT_EQ(action.GetDrawFlag(), "charged+n");

  EXPECT_EQ(Apply("/event/printModulo 100"), 0);
  // Zero and a missing value are both refused, so the modulo stays at the accepted 100.
  EXPECT_NE(Apply("/event/printModulo 0"), 0);
  EXPECT_NE(Apply("/event/printModulo"), 0);
  EXPECT_EQ(action.GetPrintModulo(), 100);

  // Each accepted debugEvent appends its number, duplicates included. After the three commands the
  // list is 5, 9, 5 and the count is 3, while the refused -1 adds nothing.
  for (const char* command :
       {"/event/debugEvent 5", "/event/debugEvent 9", "/event/debugEvent 5"}) {
    EXPECT_EQ(Apply(command), 0);
  }
  EXPECT_NE(Apply("/event/debugEvent -1"), 0);
  EXPECT_EQ(action.GetDebugEvents(), (std::vector<G4int>{5, 9, 5}));
  EXPECT_EQ(action.GetDebugCount(), 3);
}

// IsDrawn is static, so it is checked without a run. The photon and neutron are neutral and the
// electron is charged: "neutral" takes photon and neutron, and "charged+n" adds only the neutron
// to the charged tracks.
TEST(EventActionTest, DrawFlagSelectsTrajectoriesByCharge) {
  const auto trajectoryOf = [](G4ParticleDefinition* particle) {
    const G4Track track(new G4DynamicParticle(particle, G4ThreeVector(0., 0., 1.), 1. * MeV), 0.,
                        G4ThreeVector());
    return std::unique_ptr<Trajectory>(new Trajectory(&track));
  };
  const auto photon = trajectoryOf(G4Gamma::Definition());
  const auto electron = trajectoryOf(G4Electron::Definition());
  const auto neutron = trajectoryOf(G4Neutron::Definition());
  const struct {
    const char* flag;
    bool photon, electron, neutron;
  } cases[] = {{"none", false, false, false},
               {"neutral", true, false, true},
               {"charged", false, true, false},
               {"charged+n", false, true, true},
               {"all", true, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(EventAction::IsDrawn(c.flag, *photon), c.photon) << c.flag;
    EXPECT_EQ(EventAction::IsDrawn(c.flag, *electron), c.electron) << c.flag;
    EXPECT_EQ(EventAction::IsDrawn(c.flag, *neutron), c.neutron) << c.flag;
  }
}

// The arguments are event number, total events and elapsed seconds. Event 0 gets no rate. 2000
// events in 4 s make 500 events/s, and the 8000 left take 16 s. 100 events in 2 s make 50
// events/s, and the 999900 left take 19998 s, about 5.55 h.
TEST(ProgressMeterTest, LineGivesTheRateAndTheTimeLeft) {
  EXPECT_EQ(ProgressMeter::Line(0, 1000, 0.), "--> Event 0 of 1000");
  EXPECT_EQ(ProgressMeter::Line(2000, 10000, 4.),
            "--> Event 2000 of 10000: 500.0 events/s, about 16 s left");
  EXPECT_EQ(ProgressMeter::Line(100, 1000000, 2.),
            "--> Event 100 of 1000000: 50.0 events/s, about 5.55 h left");
}

using EventActionRunTest = TruthRunFixture;

// With modulo 4 over 10 events the lines come at events 0, 4 and 8. Only event 0's line ends right
// after "of 10", because it has no rate.
TEST_F(EventActionRunTest, PrintModuloPrintsEveryNthEvent) {
  Start();
  std::string printed;
  Run({"/event/printModulo 4", "/gun/particle geantino"}, 10, &printed);
  for (const char* line : {"--> Event 0 of 10\n", "--> Event 4 of 10: ", "--> Event 8 of 10: "}) {
    EXPECT_NE(printed.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(printed.find("--> Event 1 "), std::string::npos);
  EXPECT_EQ(printed.find("--> Event 9 "), std::string::npos);
}

// Searching again from just past the first banner proves there is a single banner. The last check
// requires tracking verbosity to be back at zero once the chosen event is done.
TEST_F(EventActionRunTest, DebugEventListsTheStepsOfTheChosenEventsOnly) {
  Start();
  std::string printed;
  Run({"/event/debugEvent 1", "/gun/particle geantino"}, 3, &printed);
  // One geantino per event: one track banner, in event 1 only.
  const std::size_t listed = printed.find("---> Steps of event 1");
  ASSERT_NE(listed, std::string::npos) << printed;
  const std::size_t banner = printed.find("G4Track Information");
  EXPECT_GT(banner, listed);
  EXPECT_EQ(printed.find("G4Track Information", banner + 1), std::string::npos);
  EXPECT_EQ(printed.find("---> Steps of event 0"), std::string::npos);
  EXPECT_EQ(G4EventManager::GetEventManager()->GetTrackingManager()->GetVerboseLevel(), 0);
}

}  // namespace
