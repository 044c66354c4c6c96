// The GDML writer's file handling and command: a written file is complete, an existing file
// is not replaced unless asked, nothing but a regular file is ever replaced, names keep their
// addresses by default, and /persistency/gdml/write writes the tracking world and fails when
// the file cannot be written.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "G4GDMLParser.hh"
#include "G4StateManager.hh"
#include "G4TransportationManager.hh"
#include "G4UImanager.hh"
#include "SampleDetector.hh"
#include "support/CoutCapture.hh"

namespace {
// Reads the whole file into one string by streaming its buffer, so that contents can be compared
// before and after a write.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes text to path, truncating any existing file; the temporary stream is flushed and closed at
// the end of the statement, before the next line runs.
void Spit(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// A fresh directory under /tmp, removed with everything in it at the end of the test.
class ScratchDirectory {
 public:
  // mkdtemp needs a writable template, hence the char array, and replaces the XXXXXX in place with
  // a unique suffix before creating the directory.
  ScratchDirectory() {
    char name[] = "/tmp/gdml_test.XXXXXX";
    path_ = mkdtemp(name);
  }
  // Restores owner write and search permission on the scratch directory itself before removing it,
  // so that its entries can be unlinked.
  ~ScratchDirectory() {
    chmod(path_.c_str(), 0700);
    std::system(("rm -rf " + path_).c_str());
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }
  // Lists the entry names as a sorted set without . and .., so that tests can count files or look
  // for leftover .part names.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    DIR* dir = opendir(path_.c_str());
    while (const dirent* entry = readdir(dir)) names.insert(entry->d_name);
    closedir(dir);
    names.erase(".");
    names.erase("..");
    return names;
  }

 private:
  std::string path_;
};

// Uses lstat, not stat, so a symbolic link reports S_IFLNK rather than its target's type and a
// dangling link is still found; a path that does not exist gives 0.
mode_t TypeAt(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A directory that this process cannot create files in: a read-only scratch directory, or,
// for root (whom permissions do not stop), /proc.
std::string UnwritableDirectory(const ScratchDirectory& scratch) {
  // Permission bits do not stop root, so a read-only directory would not make the write fail;
  // /proc refuses new files to root as well.
  if (geteuid() == 0) return "/proc";
  const std::string dir = scratch / "readonly";
  // Mode 0500 lets the owner read and search the directory but not create entries in it.
  mkdir(dir.c_str(), 0500);
  return dir;
}
}  // namespace

// By default the writer appends addresses to names, which is why the world reference starts with
// SampleWorld0x; with false as the third argument the names are written bare.
TEST(G4GDMLParser, WritesCompleteFileAndRefusesToOverwrite) {
  const std::string path = "parser_test.gdml";
  // Removes any earlier output so that the first write is not refused for an existing file.
  std::remove(path.c_str());
  G4GDMLParser parser;
  CoutCapture capture;
  parser.Write(path, BuildSampleDetector());
  const std::string text = Slurp(path);
  EXPECT_NE(text.find("<world ref=\"SampleWorld0x"), std::string::npos) << "addresses appended";
  EXPECT_NE(text.find("</gdml>"), std::string::npos);
  EXPECT_NE(text.find("<replicavol number=\"48\">"), std::string::npos);
  // The writer goes through path + ".part", and after a successful write that temporary must be
  // gone.
  EXPECT_FALSE(std::ifstream(path + ".part").good());

  capture.Clear();
  // Overwriting is off at this point, so writing over the existing file is refused with a message
  // and its bytes stay equal to the first write.
  parser.Write(path, BuildSampleDetector(), false);
  EXPECT_NE(capture.Out().find("the file already exists"), std::string::npos);
  EXPECT_EQ(Slurp(path), text) << "the existing file is left as it was";
  // With overwriting on, the same call replaces the file, and because addresses are off the world
  // reference is exactly SampleWorld.
  parser.SetOutputFileOverwrite(true);
  parser.Write(path, BuildSampleDetector(), false);
  EXPECT_NE(Slurp(path).find("<world ref=\"SampleWorld\"/>"), std::string::npos);

  capture.Clear();
  // The directory does not exist, so the writer reports that it cannot make its temporary beside
  // the target.
  parser.Write("no_such_directory/out.gdml", BuildSampleDetector());
  EXPECT_NE(capture.Out().find("no temporary file can be created next to it"), std::string::npos);
}

// Each case makes an entry that is not a regular file; with overwriting on, every write must be
// refused, leave the entry's type as it was, and write nothing through a link.
TEST(G4GDMLParser, NeverReplacesWhatIsNotARegularFile) {
  ScratchDirectory scratch;
  const std::string target = scratch / "target.gdml";
  // The symlink case points at this file, so a write that followed the link would change
  // "precious".
  Spit(target, "precious");
  struct Case {
    const char* name;
    bool (*make)(const std::string& path, const std::string& target);
    mode_t type;
  };
  const Case cases[] = {
      {"fifo",
       [](const std::string& p, const std::string&) { return mkfifo(p.c_str(), 0600) == 0; },
       S_IFIFO},
      {"link",
       [](const std::string& p, const std::string& t) {
         return symlink(t.c_str(), p.c_str()) == 0;
       },
       S_IFLNK},
      {"dangling",
       [](const std::string& p, const std::string&) {
         return symlink("/nowhere/x", p.c_str()) == 0;
       },
       S_IFLNK},
      {"null",
       [](const std::string& p, const std::string&) {
         return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
       },
       S_IFCHR},
      {"directory",
       [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700) == 0; },
       S_IFDIR},
  };
  G4GDMLParser parser;
  // Overwriting is on so that the refusal can come only from the type of the entry, not from its
  // existence.
  parser.SetOutputFileOverwrite(true);
  CoutCapture capture;
  for (const Case& c : cases) {
    const std::string path = scratch / c.name;
    // Only the device node may fail to be made; any other failure stops the test through the
    // ASSERT.
    if (!c.make(path, target)) {
      ASSERT_EQ(c.type, static_cast<mode_t>(S_IFCHR)) << c.name;
      continue;  // making a device node needs root
    }
    capture.Clear();
    parser.Write(path, BuildSampleDetector(), false);
    EXPECT_NE(capture.Out().find("not written"), std::string::npos) << c.name;
    // A write that renamed its temporary over a link or FIFO would turn it into a regular file,
    // which this type check catches.
    EXPECT_EQ(TypeAt(path), c.type) << c.name << " is left as it was";
  }
  EXPECT_EQ(Slurp(target), "precious") << "the linked file is untouched";
  for (const std::string& entry : scratch.Entries()) {
    EXPECT_EQ(entry.find(".part"), std::string::npos) << "no temporary file is left: " << entry;
  }
}

// An out.gdml.part that already exists must be neither used nor removed, so the writer has to pick
// another temporary; afterwards only the output and that file remain.
TEST(G4GDMLParser, LeavesAnEarlierPartialFileAlone) {
  ScratchDirectory scratch;
  const std::string path = scratch / "out.gdml";
  Spit(path + ".part", "someone else's");
  G4GDMLParser parser;
  CoutCapture capture;
  parser.Write(path, BuildSampleDetector(), false);
  EXPECT_NE(Slurp(path).find("</gdml>"), std::string::npos);
  EXPECT_EQ(Slurp(path + ".part"), "someone else's");
  // The two entries are out.gdml and the pre-existing out.gdml.part; a third would be a leftover
  // temporary.
  EXPECT_EQ(scratch.Entries().size(), 2u);
}

TEST(G4GDMLParser, WriteCommandUsesTheTrackingWorld) {
  const std::string path = "command_test.gdml";
  std::remove(path.c_str());
  // The parser is constructed before any commands are applied, because the /persistency/gdml
  // commands below are applied through it.
  G4GDMLParser parser;
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(BuildSampleDetector());
  // The state is set to Idle because UI commands are checked against the application states they
  // are available in.
  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
  CoutCapture capture;
  // ApplyCommand returns 0 on success; addresses are turned off so that volume names can be
  // matched exactly.
  EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/append_pointers false"),
            0);
  EXPECT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/write " + path), 0);
  EXPECT_NE(capture.Out().find("G4GDML: Writing 'command_test.gdml' done !"), std::string::npos);
  EXPECT_NE(Slurp(path).find("<volume name=\"sample_envelope\">"), std::string::npos);
  // Without its file name parameter the command is rejected with a nonzero code.
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/write"), 0)
      << "a file name is required";
}

TEST(G4GDMLParser, WriteCommandFailsWhenNothingIsWritten) {
  ScratchDirectory scratch;
  const std::string fifo = scratch / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Spit(scratch / "existing.gdml", "old");
  G4GDMLParser parser;
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(BuildSampleDetector());
  G4StateManager::GetStateManager()->SetNewState(G4State_Idle);
  // The cases are a missing directory, an unwritable directory, a FIFO, an existing file with
  // overwriting off, and a path ending in / that names the scratch directory itself.
  const std::string paths[] = {"/nonexistent/dir/x.gdml", UnwritableDirectory(scratch) + "/x.gdml",
                               fifo, scratch / "existing.gdml", scratch.Path() + "/"};
  CoutCapture capture;
  for (const std::string& path : paths) {
    capture.Clear();
    EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/persistency/gdml/write " + path), 0)
        << path;
    EXPECT_NE(capture.Err().find("GDML file " + path + " not written"), std::string::npos)
        << capture.Err();
  }
  EXPECT_EQ(Slurp(scratch / "existing.gdml"), "old") << "overwriting is off by default";
}
