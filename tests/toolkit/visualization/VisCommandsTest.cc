// The vis commands refuse what they cannot do, with Geant4's names; the geometry commands
// change and restore the volumes' attributes; the VRML2FILE driver writes well-formed VRML 2.0
// files named g4_00.wrl, g4_01.wrl, ...

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "G4LogicalVolume.hh"
#include "G4LogicalVolumeStore.hh"
#include "G4VisAttributes.hh"
#include "VisTestWorld.hh"
#include "support/CoutCapture.hh"

namespace {

// Each test starts by making the shared test world the tracking world again, so names such as
// RedBox, VisWorld and Hidden resolve to the volumes of VisTestWorld.
class VisCommands : public ::testing::Test {
 protected:
  void SetUp() override { UseVisTestWorld(); }
};

TEST_F(VisCommands, RefusesWhatItCannotDo) {
  // The refused commands print their reasons; the capture keeps them off the terminal and is never
  // read.
  CoutCapture quiet;
  // A current offscreen viewer is opened first, so the viewer and offscreen commands below are
  // judged on their arguments against a viewer that could take them.
  ASSERT_EQ(Vis("/vis/open TSG_OFFSCREEN 200"), 0);
  const char* refused[] = {
      "/vis/open OGL",                                    // not a graphics system here
      "/vis/open TSG_OFFSCREEN 0x100",                    // empty picture
      "/vis/open TSG_OFFSCREEN 100000",                   // beyond the size limit
      "/vis/open TSG_OFFSCREEN big",                      // no size
      "/vis/drawVolume NoSuchVolume",                     //
      "/vis/drawVolume RedBox 3",                         // no such copy
      "/vis/scene/add/volume NoSuchVolume",               //
      "/vis/scene/add/trajectories bumpy",                // neither smooth nor rich
      "/vis/scene/endOfEventAction sometimes",            //
      "/vis/viewer/set/style cloud",                      // not available here
      "/vis/viewer/set/style x",                          //
      "/vis/viewer/set/sectionPlane on 0 0 0 cm 0 0 0",   // no normal
      "/vis/viewer/set/sectionPlane on 0 0 0 deg 1 0 0",  // not a length
      "/vis/viewer/set/projection p 95 deg",              //
      "/vis/viewer/set/projection q",                     //
      "/vis/viewer/set/viewpointVector 0 0 0",            //
      "/vis/viewer/set/viewpointThetaPhi 10 10 mm",       // not an angle
      "/vis/viewer/set/upVector 0 0 0",                   //
      "/vis/viewer/set/background purple",                //
      "/vis/viewer/set/background 0 0 2",                 // component beyond 1
      "/vis/viewer/set/lineSegmentsPerCircle 2",          //
      "/vis/viewer/zoom 0",                               //
      "/vis/viewer/zoomTo -1",                            //
      "/vis/tsg/offscreen/set/file picture.jpg",          // PNG only
      "/vis/tsg/offscreen/set/file some/dir/",            // no name
      "/vis/tsg/offscreen/set/size 0 10",                 //
      "/vis/tsg/offscreen/set/size 20000 10",             //
      "/vis/geometry/set/colour NoSuchVolume 0 red",      //
      "/vis/geometry/set/visibility NoSuchVolume 0 false",
      "/vis/modeling/trajectories/select NoSuchModel",       //
      "/vis/modeling/trajectories/create/drawByCharge a/b",  // not a directory name
      "/vis/filtering/trajectories/create/chargeFilter",     // not provided here
      "/vis/viewer/set/culling global false",                // not provided here
  };
  // Vis returns the status of ApplyCommand, nonzero when refused; streaming the command names the
  // one that was wrongly accepted.
  for (const char* command : refused) EXPECT_NE(Vis(command), 0) << command;
  // A model name can be created once: the first create must succeed, so the second is refused only
  // because the name is taken.
  ASSERT_EQ(Vis("/vis/modeling/trajectories/create/drawByCharge twice"), 0);
  EXPECT_NE(Vis("/vis/modeling/trajectories/create/drawByCharge twice"), 0);
  // The offscreen settings need an offscreen viewer.
  ASSERT_EQ(Vis("/vis/open VRML2FILE"), 0);
  // The size 100 100 is itself valid, unlike 0 10 above, so this refusal comes only from the
  // current viewer being VRML2FILE.
  EXPECT_NE(Vis("/vis/tsg/offscreen/set/size 100 100"), 0);
}

TEST_F(VisCommands, GeometryAttributesChangeAndRestore) {
  G4LogicalVolume* box = G4LogicalVolumeStore::GetInstance()->GetVolume("RedBox");
  G4LogicalVolume* world = G4LogicalVolumeStore::GetInstance()->GetVolume("VisWorld");
  // Depth 0 changes only RedBox itself; the four numbers are red, green, blue and opacity, here
  // 0.5.
  ASSERT_EQ(Vis("/vis/geometry/set/colour RedBox 0 0.2 0.4 0.6 0.5"), 0);
  EXPECT_EQ(box->GetVisAttributes()->GetColour(), G4Colour(0.2, 0.4, 0.6, 0.5));
  EXPECT_FALSE(box->GetVisAttributes()->IsForcedWireframe());
  // A colour may also be given by name instead of by components.
  ASSERT_EQ(Vis("/vis/geometry/set/colour RedBox 0 yellow"), 0);
  EXPECT_EQ(box->GetVisAttributes()->GetColour(), G4Colour::Yellow());
  // The world and, one level down, its daughters become visible.
  ASSERT_EQ(Vis("/vis/geometry/set/visibility VisWorld 1 true"), 0);
  EXPECT_TRUE(world->GetVisAttributes()->IsVisible());
  EXPECT_TRUE(
      G4LogicalVolumeStore::GetInstance()->GetVolume("Hidden")->GetVisAttributes()->IsVisible());
  // Restore brings back the attributes VisTestWorld gave, which the later tests sharing the static
  // world rely on.
  ASSERT_EQ(Vis("/vis/geometry/restore"), 0);
  EXPECT_EQ(box->GetVisAttributes()->GetColour(), G4Colour::Red());
  EXPECT_FALSE(world->GetVisAttributes()->IsVisible());
  EXPECT_FALSE(
      G4LogicalVolumeStore::GetInstance()->GetVolume("Hidden")->GetVisAttributes()->IsVisible());
}

TEST_F(VisCommands, ListShowsSystemsScenesViewersAndModels) {
  ASSERT_EQ(Vis("/vis/open TSG_OFFSCREEN 200"), 0);
  ASSERT_EQ(Vis("/vis/drawVolume RedBox 0 2"), 0);
  // The expected listing shows the limit as "at most 10".
  ASSERT_EQ(Vis("/vis/scene/endOfEventAction accumulate 10"), 0);
  // Created after the setup commands, so only the output of /vis/list is captured.
  CoutCapture capture;
  ASSERT_EQ(Vis("/vis/list"), 0);
  const std::string out = capture.Out();
  EXPECT_NE(out.find("TOOLSSG_OFFSCREEN (TSG_OFFSCREEN) VRML2FILE (VRML2FILE)"), std::string::npos)
      << out;
  EXPECT_NE(out.find("volume RedBox (copy 0, depth 2); end of event: accumulate (at most 10)"),
            std::string::npos);
  EXPECT_NE(out.find("G4TrajectoryDrawByCharge model"), std::string::npos);
}

// The Shape nodes of a VRML file, each with its points and the indices its lines use.
struct VrmlShape {
  // Number of coordinates in the shape's point list, that is its token count divided by three.
  std::size_t points = 0;
  // The coordIndex entries; each line's indices end with -1.
  std::vector<long> indices;
};

// Splits the text at each "Shape {", each piece running to the next one or to the end, and reads
// the first point list and coordIndex list of each piece; it expects every piece to have a point
// list.
std::vector<VrmlShape> ReadVrml(const std::string& text) {
  std::vector<VrmlShape> shapes;
  std::size_t at = 0;
  while ((at = text.find("Shape {", at)) != std::string::npos) {
    // Searching from at + 1 skips the "Shape {" that starts the current piece.
    const std::size_t end = text.find("Shape {", at + 1);
    // For the last shape end is npos, and substr with npos takes the rest of the text.
    const std::string shape = text.substr(at, end == std::string::npos ? end : end - at);
    VrmlShape parsed;
    const std::size_t open = shape.find("point [");
    const std::size_t close = shape.find(']', open);
    std::istringstream points(shape.substr(open + 7, close - open - 7));
    // Example: "point [ 0 0 -150, 0 10 0, 0 30 150 ]" gives nine tokens, the commas sticking to
    // the numbers, so three points.
    for (std::string token; points >> token;) ++parsed.points;
    parsed.points /= 3;
    const std::size_t index = shape.find("coordIndex [");
    if (index != std::string::npos) {
      std::string list = shape.substr(index + 12, shape.find(']', index) - index - 12);
      // Commas become spaces so that "0, 1, -1" reads as 0 1 -1.
      for (char& c : list) c = c == ',' ? ' ' : c;
      std::istringstream in(list);
      for (long i = 0; in >> i;) parsed.indices.push_back(i);
    }
    shapes.push_back(parsed);
    // Steps past the current "Shape {" so the next find moves on.
    at += 1;
  }
  return shapes;
}

TEST_F(VisCommands, VrmlFilesAreWellFormedAndNumbered) {
  // The process id keeps the directory apart from other runs, and removing it first drops anything
  // left from an earlier one.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("vis_vrml_" + std::to_string(::getpid()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  ::setenv("G4VRMLFILE_DEST_DIR", directory.c_str(), 1);
  // The viewer takes its directory from G4VRMLFILE_DEST_DIR when it opens, so the variable can be
  // unset right after.
  ASSERT_EQ(Vis("/vis/open VRML2FILE"), 0);
  ::unsetenv("G4VRMLFILE_DEST_DIR");
  ASSERT_EQ(Vis("/vis/drawVolume"), 0);
  StraightTrajectory(-1, {{0, 0, -150}, {0, 10, 0}, {0, 30, 150}}).DrawTrajectory();
  // Each flush writes one file, so two flushes must leave g4_00.wrl and g4_01.wrl.
  ASSERT_EQ(Vis("/vis/viewer/flush"), 0);
  ASSERT_EQ(Vis("/vis/viewer/flush"), 0);
  EXPECT_TRUE(std::filesystem::exists(directory / "g4_01.wrl"));
  std::ifstream in(directory / "g4_00.wrl");
  std::stringstream text;
  text << in.rdbuf();
  const std::string vrml = text.str();
  // rfind from position 0 checks that the file starts with the header.
  EXPECT_EQ(vrml.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_EQ(std::count(vrml.begin(), vrml.end(), '{'), std::count(vrml.begin(), vrml.end(), '}'));
  EXPECT_EQ(std::count(vrml.begin(), vrml.end(), '['), std::count(vrml.begin(), vrml.end(), ']'));
  EXPECT_TRUE(
      std::regex_search(vrml, std::regex(R"(Viewpoint \{\s+position [-0-9.e ]+\s+orientation)")));
  const std::vector<VrmlShape> shapes = ReadVrml(vrml);
  // The world and Hidden are invisible, leaving RedBox, GreenTube and Foil, plus the trajectory.
  ASSERT_EQ(shapes.size(), 4u) << "three visible volumes and the trajectory";
  for (const VrmlShape& shape : shapes) {
    EXPECT_GT(shape.points, 1u);
    // back() needs each shape to have a coordIndex list.
    EXPECT_EQ(shape.indices.back(), -1);
    for (long i : shape.indices) EXPECT_LT(i, static_cast<long>(shape.points));
  }
  // The trajectory is written after the volumes, so it is the last shape.
  EXPECT_EQ(shapes.back().points, 3u) << "the trajectory's three points";
  EXPECT_NE(vrml.find("diffuseColor 1 0 0 emissiveColor 1 0 0"), std::string::npos);
  std::filesystem::remove_all(directory);
}

}  // namespace
