// Pictures of a small world of known volumes, checked pixel by pixel: a side section through
// the world with trajectories coloured by charge, ray-traced surfaces hiding what lies behind
// them, wireframe edges, and the file names and sizes of the offscreen driver.
// World of VisTestWorld.hh (radius of its bounding sphere 200 sqrt(3) mm) in a 400 x 300
// picture: 150 / 346.41 = 0.4330 pixels per mm, the target at pixel (200, 150).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "G4VisManager.hh"
#include "VisTestWorld.hh"
#include "support/PngPicture.hh"

namespace {

const PngPicture::Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255},
    kCyan{0, 255, 255}, kYellow{255, 255, 0};

class VisPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseVisTestWorld();
    directory = std::filesystem::temp_directory_path() /
                ("vis_picture_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  // Opens a 400 x 300 offscreen viewer of the whole world writing into the test's directory,
  // with Geant4's default view (a new viewer starts from the view of the one before).
  void Open() {
    ASSERT_EQ(Vis("/vis/open TSG_OFFSCREEN 400x300"), 0);
    ASSERT_EQ(Vis("/vis/tsg/offscreen/set/file " + (directory / "picture.png").string()), 0);
    ASSERT_EQ(Vis("/vis/drawVolume"), 0);
    for (const char* reset :
         {"/vis/viewer/set/viewpointVector 0 0 1", "/vis/viewer/set/upVector 0 1 0",
          "/vis/viewer/set/targetPoint 0 0 0 m", "/vis/viewer/zoomTo 1",
          "/vis/viewer/set/style wireframe", "/vis/viewer/set/sectionPlane off",
          "/vis/viewer/set/projection orthogonal"}) {
      ASSERT_EQ(Vis(reset), 0) << reset;
    }
  }
  // Flushes the view and reads the picture with the given index.
  PngPicture Flush(int index) {
    EXPECT_EQ(Vis("/vis/viewer/flush"), 0);
    PngPicture picture;
    const std::string file = (directory / ("picture_" + std::to_string(index) + ".png")).string();
    EXPECT_TRUE(picture.Read(file)) << file << ": " << picture.Error();
    return picture;
  }
  static void Draw(G4double charge, const std::vector<G4ThreeVector>& points) {
    StraightTrajectory(charge, points).DrawTrajectory();
  }

  std::filesystem::path directory;
};

TEST_F(VisPicture, SideSectionShowsVolumesThinFoilAndTracksByCharge) {
  Open();
  ASSERT_EQ(Vis("/vis/viewer/set/viewpointThetaPhi 90 180 deg"), 0);
  ASSERT_EQ(Vis("/vis/viewer/set/sectionPlane on 0 0 0 cm 1 0 0"), 0);
  ASSERT_EQ(Vis("/vis/viewer/set/style surface"), 0);
  ASSERT_NE(G4VVisManager::GetConcreteInstance(), nullptr);
  // Along the picture's rows at y = +30 (row 137), -30 (row 162) and +100 (row 106) mm.
  Draw(+1, {{0, 30, -190}, {0, 30, 190}});
  Draw(-1, {{0, -30, -190}, {0, -30, 190}});
  Draw(0, {{0, 100, -190}, {0, 100, 190}});
  const PngPicture picture = Flush(0);
  ASSERT_EQ(picture.Width(), 400);
  ASSERT_EQ(picture.Height(), 300);
  // Camera on -x, z to the right, y up: pixel (200 + 0.433 z, 150 - 0.433 y).
  EXPECT_EQ(picture.At(156, 150), kRed) << "the box's cut is filled (a surface)";
  EXPECT_EQ(picture.At(221, 115), kGreen) << "the tube's outer wall at y = 80 mm";
  EXPECT_EQ(picture.At(221, 124), kGreen) << "the tube's inner wall at y = 60 mm";
  EXPECT_EQ(picture.At(221, 119), kBlack) << "a wireframe volume shows its outline only";
  const PngPicture::Rgb foil = picture.At(251, 150);
  EXPECT_TRUE(foil[0] == 0 && foil[1] == foil[2] && foil[1] > 100)
      << "the 0.1 mm foil still marks its pixel, in cyan or its darker rim";
  EXPECT_EQ(picture.At(273, 150), kBlack) << "invisible volumes are not drawn";
  EXPECT_GT(picture.CountInRow(137, 120, 280, kBlue), 150) << "positive track";
  EXPECT_GT(picture.CountInRow(162, 120, 280, kRed), 150) << "negative track";
  EXPECT_GT(picture.CountInRow(106, 120, 280, kGreen), 150) << "neutral track";
  EXPECT_EQ(picture.At(200, 20), kBlack);
}

TEST_F(VisPicture, StepPointsAreMarkedWhenAsked) {
  ASSERT_EQ(Vis("/vis/modeling/trajectories/create/drawByCharge stepped"), 0);
  ASSERT_EQ(Vis("/vis/modeling/trajectories/stepped/default/setDrawStepPts true"), 0);
  ASSERT_EQ(Vis("/vis/modeling/trajectories/stepped/default/setStepPtsSize 5"), 0);
  ASSERT_EQ(Vis("/vis/modeling/trajectories/stepped/set 1 magenta"), 0);
  Open();
  ASSERT_EQ(Vis("/vis/viewer/set/viewpointThetaPhi 90 180 deg"), 0);
  ASSERT_EQ(Vis("/vis/viewer/set/sectionPlane on 0 0 0 cm 1 0 0"), 0);
  Draw(+1, {{0, 30, -150}, {0, 30, 0}, {0, 30, 150}});
  const PngPicture picture = Flush(0);
  EXPECT_EQ(picture.At(200, 137), kYellow) << "step point at z = 0";
  EXPECT_EQ(picture.At(202, 139), kYellow) << "a 5-pixel marker";
  EXPECT_EQ(picture.At(240, 137), (PngPicture::Rgb{255, 0, 255})) << "the chosen colour";
  ASSERT_EQ(Vis("/vis/modeling/trajectories/stepped/default/setDrawStepPts false"), 0);
  ASSERT_EQ(Vis("/vis/modeling/trajectories/create/drawByCharge"), 0) << "back to the defaults";
}

TEST_F(VisPicture, OpaqueSurfacesHideWhatLiesBehind) {
  Open();
  ASSERT_EQ(Vis("/vis/viewer/set/style surface"), 0);
  // From +z: the foil (z = 120) is in front of everything else.
  Draw(+1, {{-30, 0, 0}, {30, 0, 0}});        // behind the foil: hidden
  Draw(+1, {{-30, 20, 150}, {30, 20, 150}});  // in front of it, row 141
  PngPicture front = Flush(0);
  EXPECT_EQ(front.At(200, 150), kCyan) << "face-on foil, fully lit";
  EXPECT_EQ(front.At(234, 150), kCyan) << "the tube's edges behind the foil are hidden";
  EXPECT_EQ(front.CountInRow(150, 190, 210, kBlue), 0);
  EXPECT_EQ(front.CountInRow(141, 190, 210, kBlue), 21);
  // From -z, x to the left: the box is in front; the tube (r = 80 mm) is beside it.
  ASSERT_EQ(Vis("/vis/viewer/set/viewpointVector 0 0 -1"), 0);
  PngPicture back = Flush(1);
  EXPECT_EQ(back.At(200, 150), kRed);
  EXPECT_EQ(back.At(165, 150), kGreen) << "wireframe tube edge at x = 80 mm";
  EXPECT_EQ(back.CountInRow(150, 190, 210, kBlue), 0) << "the track behind the box is hidden";
}

TEST_F(VisPicture, WireframeStyleDrawsEveryEdge) {
  Open();
  const PngPicture picture = Flush(0);
  // From +z, x to the right: box edges at x = +-50 mm, foil at +-100 mm, tube at r = 80 mm.
  EXPECT_EQ(picture.At(221, 150), kRed);
  EXPECT_EQ(picture.At(178, 150), kRed);
  EXPECT_EQ(picture.At(243, 150), kCyan);
  EXPECT_EQ(picture.At(234, 150), kGreen);
  EXPECT_EQ(picture.At(200, 150), kBlack);
}

TEST_F(VisPicture, FilesAreIndexedAndSizedAsAsked) {
  ASSERT_EQ(Vis("/vis/open TSG_OFFSCREEN 320x240-0+0"), 0);
  ASSERT_EQ(Vis("/vis/drawVolume GreenTube"), 0);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  EXPECT_EQ(Vis("/vis/viewer/flush"), 0);
  EXPECT_EQ(Vis("/vis/tsg/offscreen/set/size 100 50"), 0);
  EXPECT_EQ(Vis("/vis/viewer/update"), 0);
  EXPECT_EQ(Vis("/vis/tsg/offscreen/set/file zoomed"), 0);
  EXPECT_EQ(Vis("/vis/viewer/zoom 2"), 0);
  EXPECT_EQ(Vis("/vis/viewer/flush"), 0);
  std::filesystem::current_path(previous);
  PngPicture first, second, third;
  ASSERT_TRUE(first.Read((directory / "g4tsg_offscreen_png_0.png").string())) << first.Error();
  ASSERT_TRUE(second.Read((directory / "g4tsg_offscreen_png_1.png").string()));
  ASSERT_TRUE(third.Read((directory / "zoomed_2.png").string()));
  EXPECT_EQ(first.Width(), 320);
  EXPECT_EQ(first.Height(), 240);
  EXPECT_EQ(second.Width(), 100);
  EXPECT_EQ(second.Height(), 50);
  // The tube alone is the scene: its two circles are large in the picture.
  const auto green = [](const PngPicture::Rgb& c) { return c == kGreen; };
  EXPECT_GT(first.Count(green), 300);
  EXPECT_EQ(first.At(160, 120), kBlack);
  // No half-written files are left next to the pictures.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory),
                          std::filesystem::directory_iterator()),
            3);
}

TEST_F(VisPicture, NothingIsDrawnWhileDisabled) {
  Open();
  ASSERT_EQ(Vis("/vis/disable"), 0);
  EXPECT_EQ(G4VVisManager::GetConcreteInstance(), nullptr);
  EXPECT_FALSE(SharedVisManager().IsEnabled());
  ASSERT_EQ(Vis("/vis/enable"), 0);
  EXPECT_EQ(G4VVisManager::GetConcreteInstance(), &SharedVisManager());
}

}  // namespace
