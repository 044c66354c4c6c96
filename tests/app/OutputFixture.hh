// Test fixture for the run output: every test runs in a fresh working directory of its own
// (the lock file and random/ live there), with MCOUTPUT set to "out" unless the test changes it,
// and can read a written file back with ROOT: the tree's leaves by branch name and the
// ntuple's rows.

#ifndef tests_app_OutputFixture_hh
#define tests_app_OutputFixture_hh

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TFile.h"
#include "TLeaf.h"
#include "TNtuple.h"
#include "TTree.h"

class OutputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fHome = std::filesystem::current_path();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "detsim_output_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    fWork = pattern;
    std::filesystem::current_path(fWork);
    ::setenv("MCOUTPUT", "out", 1);
  }

  void TearDown() override {
    std::filesystem::current_path(fHome);
    std::filesystem::remove_all(fWork);
  }

  static void Touch(const std::string& path) { std::ofstream(path) << "not a ROOT file"; }

  std::filesystem::path fHome;
  std::filesystem::path fWork;
};

// A written file opened for reading.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path) : fFile(TFile::Open(path.c_str(), "READ")) {}
  bool IsOpen() const { return fFile && !fFile->IsZombie(); }
  TFile& File() { return *fFile; }
  TTree* Tree() { return fFile->Get<TTree>("tree"); }
  TNtuple* Hits() { return fFile->Get<TNtuple>("hits"); }

  // Element `element` of the branch's leaf in the tree's entry `entry`.
  double Leaf(const char* branch, long long entry, int element = 0) {
    TTree* tree = Tree();
    tree->GetEntry(entry);
    auto* leaf = static_cast<TLeaf*>(tree->GetBranch(branch)->GetListOfLeaves()->At(0));
    return leaf->GetValue(element);
  }

  // Every entry of a branch of the tree, each as the list of its leaf's elements.
  std::vector<std::vector<double>> Column(const char* branch) {
    TBranch* column = Tree()->GetBranch(branch);
    auto* leaf = static_cast<TLeaf*>(column->GetListOfLeaves()->At(0));
    std::vector<std::vector<double>> values(static_cast<std::size_t>(column->GetEntries()));
    for (std::size_t entry = 0; entry < values.size(); ++entry) {
      column->GetEntry(static_cast<long long>(entry));
      for (int i = 0; i < leaf->GetLen(); ++i) values[entry].push_back(leaf->GetValue(i));
    }
    return values;
  }

  // The sixteen columns of the ntuple's row `row`.
  std::vector<float> Row(long long row) {
    TNtuple* hits = Hits();
    hits->GetEntry(row);
    const float* values = hits->GetArgs();
    return std::vector<float>(values, values + hits->GetNvar());
  }

 private:
  std::unique_ptr<TFile> fFile;
};

#endif
