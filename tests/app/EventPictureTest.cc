// macros/vis.mac as users run it: detsim writes a PNG picture of the detector's side section
// with the trajectories of one pi+ event, and /event/drawTracks decides which are drawn, unless
// the scene is given a trajectory model of its own.
// Picture geometry: the scene is the world (bounding sphere radius 1658.31 mm), 1200 x 700
// pixels at zoom 2.8, target (0, 0, -100) mm: 0.59096 pixels per mm, pixel
// (600 + 0.591 (z + 100), 350 - 0.591 y).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/PngPicture.hh"

namespace {

const PngPicture::Rgb kBlue{0, 0, 255}, kGreen{0, 255, 0};

class EventPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = std::filesystem::temp_directory_path() /
                ("event_picture_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(directory);
  }

  // Runs detsim on vis.mac, with the given commands before and after it; its exit status.
  int RunVisMacro(const std::string& before, const std::string& after = "") {
    std::ofstream(directory / "run.mac") << before << "\n/control/execute " << VIS_MACRO << "\n"
                                         << after << "\n";
    const std::string command =
        "cd '" + directory.string() + "' && '" DETSIM "' run.mac > log 2>&1";
    return std::system(command.c_str());
  }
  PngPicture Picture(int index) const {
    PngPicture picture;
    const std::string file =
        (directory / ("tarvo_event_" + std::to_string(index) + ".png")).string();
    EXPECT_TRUE(picture.Read(file)) << file << ": " << picture.Error();
    return picture;
  }
  static int Count(const PngPicture& picture, const PngPicture::Rgb& colour) {
    return picture.Count([&](const PngPicture::Rgb& c) { return c == colour; });
  }

  std::filesystem::path directory;
};

TEST_F(EventPicture, ShowsTheDetectorAndThePionByChargeThenOnePicturePerEventOnRefresh) {
  ASSERT_EQ(RunVisMacro("", "/vis/scene/endOfEventAction refresh\n/run/beamOn 3"), 0)
      << "see " << directory / "log";
  const PngPicture picture = Picture(0);
  ASSERT_EQ(picture.Width(), 1200);
  ASSERT_EQ(picture.Height(), 700);
  const int drawn = picture.Count([](const PngPicture::Rgb& c) { return c != PngPicture::Rgb{}; });
  EXPECT_GT(drawn, 10000) << "not blank";
  // The NaI crystal's outline (grey 0.5) at its radius 241.3 mm, above z = 400 mm.
  EXPECT_EQ(picture.At(895, 207), (PngPicture::Rgb{128, 128, 128}));
  // The CsI crystals (0.2, 0.8, 0.8) above and below the crystal's front.
  EXPECT_GT(Count(picture, {51, 204, 204}), 1000);
  // The pi+ (positive: blue) comes along the beam axis from z = -600 mm to the target.
  int beam = 0;
  for (int y = 335; y <= 365; ++y) beam += picture.CountInRow(y, 320, 640, kBlue);
  EXPECT_GT(beam, 400) << "a 2-pixel line along 320 pixels";
  // Refresh: one picture at the end of each of the three events.
  for (int index = 1; index <= 3; ++index) {
    EXPECT_GT(Count(Picture(index), kBlue), 100) << "picture " << index;
  }
  EXPECT_FALSE(std::filesystem::exists(directory / "tarvo_event_4.png"));
}

TEST_F(EventPicture, DrawTracksChoosesWhatIsDrawn) {
  // With none chosen, a trajectory model added to the scene draws the event's trajectories.
  ASSERT_EQ(RunVisMacro("/event/drawTracks none", "/vis/scene/add/trajectories\n/run/beamOn 1"), 0)
      << "see " << directory / "log";
  PngPicture none = Picture(0);
  EXPECT_EQ(Count(none, kBlue), 0);
  EXPECT_EQ(Count(none, kGreen), 0);
  EXPECT_GT(Count(none, {51, 204, 204}), 1000) << "the detector is drawn all the same";
  EXPECT_GT(Count(Picture(1), kBlue), 400) << "drawn by the scene's trajectory model";
  ASSERT_EQ(RunVisMacro("/event/drawTracks neutral"), 0);
  EXPECT_EQ(Count(Picture(0), kBlue), 0);
  ASSERT_EQ(RunVisMacro("/event/drawTracks charged"), 0);
  EXPECT_GT(Count(Picture(0), kBlue), 400);
}

}  // namespace
