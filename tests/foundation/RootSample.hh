// A small ROOT file with every kind of object the simulation writes: a TNtuple, a TTree with
// leaf-list branches (a fixed array of doubles and an integer), a TH1D and a TH2D.
// The content is a deterministic function of the entry number, so a reader can be checked
// value by value against what was written.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

struct RootSample {
  std::vector<std::array<float, 3>> ntupleRows;  // "nt": i, x, y
  std::vector<std::array<double, 4>> treeX;      // "tree": x[4]/D
  std::vector<int> treeN;                        // "tree": n/I
  std::vector<double> h1Contents;                // "h1", bins 0..nx+1 (with under- and overflow)
  std::vector<double> h2Contents;                // "h2", global bins (with flows), ROOT's order
  double h1Entries = 0;
  double h2Entries = 0;
};

// What WriteRootSample puts into the file.
RootSample ExpectedRootSample();

void WriteRootSample(const std::string& path);

// Reads the file with ROOT; throws std::runtime_error naming the object that is missing.
RootSample ReadRootSample(const std::string& path);

// JSON with every value at full precision, for comparison with other readers.
void PrintRootSample(const RootSample& sample, std::ostream& out);
