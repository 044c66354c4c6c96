// The GDML writer's file handling and command: a written file is complete, an existing file
// is not replaced unless asked, names keep their addresses by default, and
// /persistency/gdml/write writes the tracking world.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "G4GDMLParser.hh"
#include "G4StateManager.hh"
#include "G4TransportationManager.hh"
#include "G4UImanager.hh"
#include "SampleDetector.hh"
#include "support/CoutCapture.hh"

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(G4GDMLParser, WritesCompleteFileAndRefusesToOverwrite) {
  const std::string path = "parser_test.gdml";
  std::remove(path.c_str());
  G4GDMLParser parser;
  CoutCapture capture;
  parser.Write(path, BuildSampleDetector());
  const std::string text = Slurp(path);
  EXPECT_NE(text.find("<world ref=\"SampleWorld0x"), std::string::npos) << "addresses appended";
  EXPECT_NE(text.find("</gdml>"), std::string::npos);
  EXPECT_NE(text.find("<replicavol number=\"48\">"), std::string::npos);
  EXPECT_FALSE(std::ifstream(path + ".part").good());

  capture.Clear();
  parser.Write(path, BuildSampleDetector(), false);
  EXPECT_NE(capture.Out().find("the file already exists"), std::string::npos);
  EXPECT_EQ(Slurp(path), text) << "the existing file is left as it was";
  parser.SetOutputFileOverwrite(true);
  parser.Write(path, BuildSampleDetector(), false);
  EXPECT_NE(Slurp(path).find("<world ref=\"SampleWorld\"/>"), std::string::npos);

  capture.Clear();
  parser.Write("no_such_directory/out.gdml", BuildSampleDetector());
  EXPECT_NE(capture.Out().find("cannot write to no_such_directory/out.gdml.part"),
            std::string::npos);
}

TEST(G4GDMLParser, WriteCommandUsesTheTrackingWorld) {
  const std::string path = "command_test.gdml";
  std::remove(path.c_str());
  G4GDMLParser parser;
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(BuildSampleDetector());
  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
  CoutCapture capture;
  EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/append_pointers false"),
            0);
  EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/write " + path), 0);
  EXPECT_NE(capture.Out().find("G4GDML: Writing 'command_test.gdml' done !"), std::string::npos);
  EXPECT_NE(Slurp(path).find("<volume name=\"sample_envelope\">"), std::string::npos);
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/write"), 0)
      << "a file name is required";
}
