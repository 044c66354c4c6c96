// The run action's output file: its name (lowest free number, nothing replaced), its contents
// (ntuple, tree and histograms as analyses read them), the event variables and their clearing,
// and the run's start and end (banners, random-engine status).

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>
#include <string>

#include "G4Run.hh"
#include "G4RunManager.hh"
#include "G4UImanager.hh"
#include "OutputFixture.hh"
#include "Randomize.hh"
#include "RunAction.hh"
#include "TError.h"
#include "TH1.h"
#include "support/CoutCapture.hh"

namespace {

using RunActionTest = OutputFixture;
using RunActionDeathTest = OutputFixture;

// Opens and closes one file, keeping the printout.
std::string OpenAndClose(RunAction& action) {
  // The capture lasts for both calls, so the returned text holds what OpenRoot and CloseRoot
  // print; the tests look there for the "Saving to:" line.
  CoutCapture capture;
  action.OpenRoot();
  action.CloseRoot();
  return capture.Out();
}

TEST_F(RunActionTest, TakesTheLowestFreeNumberAndReplacesNothing) {
  // Each case names the files present before opening and the name the action must pick. With only
  // out2.root present the gap at 1 is taken, and with out1 and out3 present the gap at 2, so the
  // choice is the lowest free number, not one past the highest.
  const struct {
    std::set<std::string> present;
    const char* expected;
  } cases[] = {
      {{}, "out1.root"},
      {{"out1.root", "out2.root"}, "out3.root"},
      {{"out2.root"}, "out1.root"},
      {{"out1.root", "out3.root"}, "out2.root"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Everything the previous case left in the working directory, its output included, is removed
    // first, so only this case's files take names.
    for (const auto& entry : std::filesystem::directory_iterator(fWork)) {
      std::filesystem::remove(entry.path());
    }
    // Placeholders are later compared by size with the text "not a ROOT file", so an overwritten
    // one would show a different size.
    for (const std::string& name : c.present) Touch(name);
    // A new action per case, so a number taken in one case cannot carry into the next.
    RunAction action;
    const std::string printed = OpenAndClose(action);
    EXPECT_EQ(action.GetFileName(), c.expected);
    EXPECT_NE(printed.find(std::string("Saving to: ") + c.expected + "\n"), std::string::npos)
        << printed;
    EXPECT_TRUE(OutputFile(c.expected).IsOpen());
    for (const std::string& name : c.present) {
      EXPECT_EQ(std::filesystem::file_size(name), std::string("not a ROOT file").size()) << name;
    }
    // After closing, the lock file must be gone from the directory.
    EXPECT_FALSE(std::filesystem::exists(RunAction::kLockFileName));
  }
}

TEST_F(RunActionTest, ExistingNamesThatCannotBeReadAreNotTaken) {
  // An unreadable file and a link to nowhere both exist, so both names are taken.
  Touch("out1.root");
  ::chmod("out1.root", 0);
  // The link points at a path that does not exist, so following it finds nothing; taking out3.root
  // shows that the link's own name still counts as taken.
  std::filesystem::create_symlink("nowhere/at/all", "out2.root");
  RunAction action;
  OpenAndClose(action);
  EXPECT_EQ(action.GetFileName(), "out3.root");
  ::chmod("out1.root", 0644);
  // Both files are left as they were: the placeholder keeps its size and the link is still a link.
  EXPECT_EQ(std::filesystem::file_size("out1.root"), std::string("not a ROOT file").size());
  EXPECT_TRUE(std::filesystem::is_symlink("out2.root"));
}

// The second open sees the out1.root left by the first and moves on to 2.
TEST_F(RunActionTest, EachRunOfAProcessTakesTheNextNumber) {
  RunAction action;
  OpenAndClose(action);
  EXPECT_EQ(action.GetFileName(), "out1.root");
  OpenAndClose(action);
  EXPECT_EQ(action.GetFileName(), "out2.root");
}

TEST_F(RunActionTest, WithoutMCOUTPUTTheDefaultPrefixIsUsed) {
  // The variable is unset first, then set to the empty string. The empty case expects number 2
  // because the first pass's default-prefix file is still in the directory, and both cases must
  // print the same notice.
  for (const bool empty : {false, true}) {
    if (empty) {
      ::setenv("MCOUTPUT", "", 1);
    } else {
      ::unsetenv("MCOUTPUT");
    }
    RunAction action;
    const std::string printed = OpenAndClose(action);
    const std::string expected =
        std::string(RunAction::kDefaultPrefix) + (empty ? "2" : "1") + ".root";
    EXPECT_EQ(action.GetFileName(), expected);
    EXPECT_NE(printed.find("MCOUTPUT is not set"), std::string::npos);
    EXPECT_NE(printed.find("Saving to: " + expected), std::string::npos);
  }
}

// Death tests run the call in a child process and match its stderr against the pattern; (.|\n)*
// lets the message code and the path sit on different lines.
TEST_F(RunActionDeathTest, AFileThatCannotBeCreatedStopsTheProgramNamingIt) {
  ::setenv("MCOUTPUT", "no/such/directory/out", 1);
  RunAction action;
  EXPECT_DEATH(action.OpenRoot(),
               "RunAction001(.|\n)*no/such/directory/out1.root cannot be created: No such file");
  // Mode 0555 leaves no write permission, so creating a file inside fails for any user but root,
  // which the access check below allows for.
  std::filesystem::create_directory("readonly");
  ::chmod("readonly", 0555);
  ::setenv("MCOUTPUT", "readonly/out", 1);
  if (::access("readonly", W_OK) != 0) {  // root may write anywhere
    EXPECT_DEATH(action.OpenRoot(), "readonly/out1.root cannot be created: Permission denied");
  }
}

// Fills a run's file under a file-size limit of 4 kB, which makes ROOT's writes fail as a full
// disk would.
void WriteBeyondTheLimit() {
  gErrorIgnoreLevel = kBreak;  // ROOT's own messages about each failed write
  // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
  // turns the oversize writes into failing calls that the run action can notice.
  std::signal(SIGXFSZ, SIG_IGN);
  // Soft and hard limits are both 4096 bytes, and an unprivileged process cannot raise the hard
  // limit again, so this is only ever called inside the death test's child.
  const rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  RunAction action;
  action.OpenRoot();
  // Ten ntuple rows and ten tree entries; the test expects writing this file to run into the
  // limit.
  for (int i = 0; i < 10; ++i) {
    action.FillTuple(i, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    action.FillTree();
  }
  action.CloseRoot();
}

TEST_F(RunActionDeathTest, AFileThatCannotBeWrittenCompletelyIsRemovedAndStopsTheProgram) {
  EXPECT_DEATH(WriteBeyondTheLimit(),
               "RunAction003(.|\n)*out1.root could not be written completely and has been "
               "removed");
  // This check runs in the parent after the child has died; the child worked in the same
  // directory, so the removal it reported is visible here.
  EXPECT_FALSE(std::filesystem::exists("out1.root"));
}

TEST_F(RunActionTest, FileHoldsTheNtupleTheHistogramsAndTheTreeOnly) {
  RunAction action;
  OpenAndClose(action);
  OutputFile file("out1.root");
  ASSERT_TRUE(file.IsOpen());
  std::vector<std::string> keys;
  // Keys come in the order the file stores them, so the index checks below also fix the order:
  // ntuple first, histograms next, tree last.
  for (TObject* object : *file.File().GetListOfKeys()) {
    keys.emplace_back(object->GetName());
  }
  // One key per object (no auto-saved cycles left over): the ntuple, 48 histograms, the tree.
  ASSERT_EQ(keys.size(), 50u);
  EXPECT_EQ(keys[0], "hits");
  EXPECT_EQ(keys[1], "pionStartR");
  EXPECT_EQ(keys[34], "positronT1dEdXvPathLength");
  EXPECT_EQ(keys[48], "triggeredPositronT3DifferencePZP");
  EXPECT_EQ(keys[49], "tree");
  // Get<TH1> also accepts the two-dimensional maps, since TH2D derives from TH1; ClassName tells
  // the two kinds apart.
  EXPECT_STREQ(file.File().Get<TH1>("positronT1dEdXvPathLength")->ClassName(), "TH2D");
  EXPECT_STREQ(file.File().Get<TH1>("positronT3dEdXvPathLength")->ClassName(), "TH2D");
  EXPECT_STREQ(file.File().Get<TH1>("positronT3R")->ClassName(), "TH1D");
  EXPECT_EQ(file.File().GetCompressionLevel(), 1);
  EXPECT_STREQ(file.Hits()->GetTitle(), "Hits");
  EXPECT_EQ(file.Hits()->GetNvar(), 16);
  EXPECT_STREQ(file.Tree()->GetTitle(), "tarvo");
  // The branch count must match what the action declares; a branch added without updating
  // kBranchCount fails here.
  EXPECT_EQ(file.Tree()->GetListOfBranches()->GetEntries(),
            static_cast<int>(RunAction::kBranchCount));
  // A branch title is its leaf list: a name, then /D for a double; PiStartX's [4] makes a fixed
  // array of four doubles.
  EXPECT_STREQ(file.Tree()->GetBranch("BhabhaEEl")->GetTitle(), "BhaBhaEEl/D");
  EXPECT_STREQ(file.Tree()->GetBranch("InelasticTggammaE")->GetTitle(), "InelastigTggammaE/D");
  EXPECT_STREQ(file.Tree()->GetBranch("PiStartX")->GetTitle(), "PiStartX[4]/D");
}

}  // namespace

namespace {

TEST_F(RunActionTest, SettersWritePositionTimeMomentumAndEnergy) {
  RunAction action;
  CoutCapture quiet;
  action.OpenRoot();
  // Clearing before the setters puts every variable at its cleared value, so branches never set
  // here, such as MuStopZr, have a known value to check.
  action.ClearVariable();
  // Position and time fill the X array as x, y, z, t, and momentum and energy fill the P array as
  // px, py, pz, E, as the PiStart rows below show.
  action.SPionStart({1., 2., 3.}, 4., {5., 6., 7.}, 8.);
  action.SElectronStop({-1., -2., -3.}, -4., {-5., -6., -7.}, -8.);
  // A slice takes a position, a momentum and one more value. That value lands as the fourth
  // element of the P array, while X keeps its cleared fourth element.
  action.SZrThirdSlice({1., 2., 3.}, {4., 5., 6.}, 7.);
  action.SMscB1Angle({0.1, 0.2, 0.3});
  action.SBhabhaEl(2.5);
  // MuStopS3 is an integer branch; the unset MuStopZr reads 0 because integer branches clear to 0,
  // not to kCleared.
  action.SMuStopS3(1);
  action.FillTree();
  action.CloseRoot();

  OutputFile file("out1.root");
  const struct {
    const char* branch;
    std::vector<double> values;
  } cases[] = {
      {"PiStartX", {1., 2., 3., 4.}},
      {"PiStartP", {5., 6., 7., 8.}},
      {"ElectronStopX", {-1., -2., -3., -4.}},
      {"ElectronStopP", {-5., -6., -7., -8.}},
      // A slice's X array keeps its cleared time.
      {"ZrThirdSliceX", {1., 2., 3., RunAction::kCleared}},
      {"ZrThirdSliceP", {4., 5., 6., 7.}},
      {"MscB1Angle", {0.1, 0.2, 0.3}},
      {"BhabhaEEl", {2.5}},
      {"MuStopS3", {1.}},
      {"MuStopZr", {0.}},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Leaf(branch, entry, index) reads one element of one entry, here always entry 0.
      EXPECT_EQ(file.Leaf(c.branch, 0, static_cast<int>(i)), c.values[i]) << c.branch << i;
    }
  }
}

TEST_F(RunActionTest, ClearVariableResetsAllButTheKeptVariables) {
  RunAction action;
  CoutCapture quiet;
  action.OpenRoot();
  // The tree gets one entry with these values, then one after ClearVariable; comparing the two
  // shows what clearing keeps.
  action.SEventID(7);
  action.SPionStart({1., 2., 3.}, 4., {5., 6., 7.}, 8.);
  action.SAnnihilT1(2);
  action.SMuETG(4.12);
  action.SMuPolarization({0., 0., 1.});
  action.SEmomentum({0., 0., 5.});
  action.SZrFifthSlice({1., 2., 3.}, {4., 5., 6.}, 7.);
  action.FillTree();
  action.ClearVariable();
  action.FillTree();
  action.CloseRoot();

  OutputFile file("out1.root");
  TTree* tree = file.Tree();
  ASSERT_EQ(tree->GetEntries(), 2);
  for (const char* kept : {"eventID", "MuETG", "MuPolarization", "EMomentum"}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(file.Leaf(kept, 1, i), file.Leaf(kept, 0, i)) << kept << i;
    }
  }
  // The kept scalars hold the values set before the clear, not merely equal values in both
  // entries.
  EXPECT_EQ(file.Leaf("eventID", 1), 7.);
  EXPECT_EQ(file.Leaf("MuETG", 1), 4.12);
  // Every other variable holds its cleared value, every element of the arrays.
  for (TObject* object : *tree->GetListOfBranches()) {
    const std::string branch = object->GetName();
    if (branch == "eventID" || branch == "MuETG" || branch == "MuPolarization" ||
        branch == "EMomentum") {
      continue;
    }
    // Each branch has one leaf; GetLen is its element count, 1 for a scalar, so arrays are checked
    // element by element.
    auto* leaf = static_cast<TLeaf*>(tree->GetBranch(branch.c_str())->GetListOfLeaves()->At(0));
    // Int_t leaves clear to 0, every other type to kCleared.
    const bool integer = std::string(leaf->GetTypeName()) == "Int_t";
    for (int i = 0; i < leaf->GetLen(); ++i) {
      EXPECT_EQ(file.Leaf(branch.c_str(), 1, i), integer ? 0. : RunAction::kCleared) << branch << i;
    }
  }
}

TEST_F(RunActionTest, EmomentumHoldsTheCosineToThePolarisation) {
  // The first stored component is the cosine between polarisation and momentum, and the other two
  // are the momentum's y and z. For polarisation (0, 0, -2) and momentum (0, 3, 3) the cosine is
  // -6 / (2 · √18) = -√0.5.
  const struct {
    G4ThreeVector polarization;
    G4ThreeVector momentum;
    G4ThreeVector stored;
  } cases[] = {
      {{0., 0., 1.}, {3., 4., 0.}, {0., 4., 0.}},
      {{0., 0., 1.}, {0., 0., 5.}, {1., 0., 5.}},
      {{0., 0., -2.}, {0., 3., 3.}, {-std::sqrt(0.5), 3., 3.}},
      // An unpolarised muon gives no angle.
      {{0., 0., 0.}, {0., 0., 5.}, {RunAction::kCleared, 0., 5.}},
  };
  RunAction action;
  CoutCapture quiet;
  action.OpenRoot();
  // There is no ClearVariable between entries; each entry sets both values before FillTree.
  for (const auto& c : cases) {
    action.SMuPolarization(c.polarization);
    action.SEmomentum(c.momentum);
    action.FillTree();
  }
  action.CloseRoot();
  OutputFile file("out1.root");
  for (std::size_t entry = 0; entry < std::size(cases); ++entry) {
    for (int i = 0; i < 3; ++i) {
      // The cosine comes from square roots, so the comparison allows 1e-15.
      EXPECT_NEAR(file.Leaf("EMomentum", static_cast<long long>(entry), i), cases[entry].stored[i],
                  1e-15)
          << entry << " " << i;
    }
  }
}

TEST_F(RunActionTest, FillTupleWritesTheSixteenColumnsInOrder) {
  RunAction action;
  CoutCapture quiet;
  action.OpenRoot();
  // The ntuple holds floats: the first row is compared with float literals, and 1e10 and 1/3 in
  // the second row are compared after casting to float.
  action.FillTuple(3, 4, 1, 5, 0.25, -1.5, 2.5, 19.92, 0.1, -1.6, 2.6, 21.44, 0.2, 0.2, -11, 7);
  action.FillTuple(1e10, 0, 0, 0, 1. / 3., 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  action.CloseRoot();
  OutputFile file("out1.root");
  ASSERT_EQ(file.Hits()->GetEntries(), 2);
  const std::vector<float> first = {3,    4,     1,    5,      0.25f, -1.5f, 2.5f, 19.92f,
                                    0.1f, -1.6f, 2.6f, 21.44f, 0.2f,  0.2f,  -11,  7};
  EXPECT_EQ(file.Row(0), first);
  EXPECT_EQ(file.Row(1)[0], 1e10f);
  EXPECT_EQ(file.Row(1)[4], static_cast<float>(1. / 3.));
}

TEST_F(RunActionTest, RunsAnnounceThemselvesAndSaveTheEngineStatus) {
  // The run manager is needed for SetUserAction and for the random-store directory checked below;
  // deleting it at the end also deletes the action registered with it.
  auto* runManager = new G4RunManager;
  auto* action = new RunAction;
  runManager->SetUserAction(action);
  G4Run run;
  run.SetRunID(4);
  CoutCapture capture;
  action->BeginOfRunAction(&run);
  // One draw between begin and end moves the engine, so the start-of-run and end-of-run states
  // differ.
  const G4double next = G4UniformRand();
  action->EndOfRunAction(&run);
  const std::string printed = capture.Out();
  // The start banner is the first thing printed, at offset 0.
  EXPECT_EQ(printed.find("### Run 4 start ###\n"), 0u) << printed;
  // The file is opened, printing its name, before the end banner.
  EXPECT_LT(printed.find("Saving to: out1.root"), printed.find("### Run 4 end ###"));
  EXPECT_EQ(printed.find("AUTOSEED"), std::string::npos);
  EXPECT_EQ(runManager->GetRandomNumberStoreDir(), "random/");

  // The saved status continues the sequence where the run left it.
  ASSERT_TRUE(std::filesystem::exists(RunAction::kEndOfRunStatusFile));
  const G4double afterRun = G4UniformRand();
  G4UniformRand();
  // Two draws follow the run, then the saved status is restored. The next draw repeats the first
  // draw after the run, so the status was saved at the run's end. Since next differs from that
  // value, it is not the start state.
  CLHEP::HepRandom::restoreEngineStatus(RunAction::kEndOfRunStatusFile);
  EXPECT_EQ(G4UniformRand(), afterRun);
  EXPECT_NE(next, afterRun);
  delete runManager;
}

TEST_F(RunActionTest, AutoSeedReseedsEachRunAfterTheBanner) {
  auto* runManager = new G4RunManager;
  auto* action = new RunAction;
  runManager->SetUserAction(action);
  CoutCapture capture;
  // ApplyCommand returns 0 on success; a missing value and "maybe" are refused with a non-zero
  // code and leave the flag true.
  ASSERT_EQ(G4UImanager::GetUIpointer()->ApplyCommand("/rndm/autoSeed true"), 0);
  EXPECT_TRUE(action->GetAutoSeed());
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/rndm/autoSeed"), 0);
  EXPECT_NE(G4UImanager::GetUIpointer()->ApplyCommand("/rndm/autoSeed maybe"), 0);
  EXPECT_TRUE(action->GetAutoSeed());

  // Two runs from the same engine state still start from different seeds.
  std::vector<G4double> firstDraws;
  for (G4int id = 0; id < 2; ++id) {
    // Both runs begin from seed 12345, so different first draws can only come from reseeding in
    // BeginOfRunAction.
    CLHEP::HepRandom::setTheSeed(12345);
    G4Run run;
    run.SetRunID(id);
    // The capture is emptied for each run, so each find below looks at one run's printout.
    capture.Clear();
    action->BeginOfRunAction(&run);
    firstDraws.push_back(G4UniformRand());
    action->EndOfRunAction(&run);
    const std::string printed = capture.Out();
    const std::string banner = "*******************\n*** AUTOSEED ON ***\n*******************\n";
    // In each run's printout, the "Saving to:" line comes before the AUTOSEED banner.
    EXPECT_LT(printed.find("Saving to: "), printed.find(banner)) << printed;
  }
  EXPECT_NE(firstDraws[0], firstDraws[1]);
  delete runManager;
}

}  // namespace
