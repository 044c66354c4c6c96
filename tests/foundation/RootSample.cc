/*
 * Builds a ROOT ntuple, tree and two histograms from functions of the entry index, writes them to
 * a file, reads them back and prints them as JSON. ExpectedRootSample and WriteRootSample call the
 * same generators and histogram builders, so the expected values and the written ones come from
 * one source. ReadRootSample turns each stored object back into the same RootSample vectors, and
 * PrintRootSample serialises either result.
 */
#include "RootSample.hh"

#include <TFile.h>
#include <TH1D.h>
#include <TH2D.h>
#include <TNtuple.h>
#include <TTree.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <stdexcept>

namespace {

// Rows of the ntuple and the tree, and fills of each histogram.
constexpr int kEntries = 50;

std::array<float, 3> NtupleRow(int i) {
  return {float(i), 0.25f * float(i), float(std::sin(i))};
}

std::array<double, 4> TreeX(int i) {
  // The second value is finite for every i from 0, e.g. -1 at i = 0; the fourth goes from 0 up to
  // 4.9e-299, near the bottom of the double range.
  return {i + 0.125, -1.0 / (i + 1), std::exp(0.1 * i), 1e-300 * i};
}

int TreeN(int i) { return i * i - 7; }

// Values spread over the axis and beyond both edges, so the flow bins are filled too.
double H1Value(int i) { return 1.3 * std::sin(0.37 * i); }
// Weights cycle through 1.0, 1.5 and 2.0, so bin contents differ from fill counts.
double H1Weight(int i) { return 1.0 + 0.5 * (i % 3); }
double H2XValue(int i) { return std::cos(0.21 * i) * 2.2; }
double H2YValue(int i) { return 0.1 * i - 1.0; }

std::unique_ptr<TH1D> MakeH1() {
  auto h = std::make_unique<TH1D>("h1", "sample;x;weighted entries", 20, -1.0, 1.0);
  // Detached from the current directory, so the unique_ptr alone owns it; in WriteRootSample the
  // open file would otherwise also claim it.
  h->SetDirectory(nullptr);
  for (int i = 0; i < kEntries; ++i) h->Fill(H1Value(i), H1Weight(i));
  return h;
}

std::unique_ptr<TH2D> MakeH2() {
  auto h = std::make_unique<TH2D>("h2", "sample;x;y", 8, -2.0, 2.0, 6, -1.0, 3.0);
  h->SetDirectory(nullptr);
  for (int i = 0; i < kEntries; ++i) h->Fill(H2XValue(i), H2YValue(i));
  return h;
}

std::vector<double> Contents(const TH1& h) {
  // GetNcells includes the under- and overflow bins: 22 cells for h1 and (8+2)*(6+2) = 80 for h2.
  std::vector<double> contents(h.GetNcells());
  for (int bin = 0; bin < h.GetNcells(); ++bin) contents[bin] = h.GetBinContent(bin);
  return contents;
}

template <class T>
T* Get(TFile& file, const char* name) {
  auto* object = file.Get<T>(name);
  // A missing object, or one not of type T, comes back null and becomes an exception naming the
  // file and the object.
  if (!object) throw std::runtime_error(std::string(file.GetName()) + ": no object '" + name + "'");
  return object;
}

}  // namespace

RootSample ExpectedRootSample() {
  RootSample sample;
  for (int i = 0; i < kEntries; ++i) {
    sample.ntupleRows.push_back(NtupleRow(i));
    sample.treeX.push_back(TreeX(i));
    sample.treeN.push_back(TreeN(i));
  }
  auto h1 = MakeH1();
  auto h2 = MakeH2();
  sample.h1Contents = Contents(*h1);
  sample.h2Contents = Contents(*h2);
  // Entries count fills, 50 each, whatever their weight or whether they land in a flow bin.
  sample.h1Entries = h1->GetEntries();
  sample.h2Entries = h2->GetEntries();
  return sample;
}

void WriteRootSample(const std::string& path) {
  TFile file(path.c_str(), "RECREATE");
  if (file.IsZombie()) throw std::runtime_error(path + ": cannot create");

  TNtuple ntuple("nt", "sample ntuple", "i:x:y");
  for (int i = 0; i < kEntries; ++i) {
    const auto row = NtupleRow(i);
    ntuple.Fill(row[0], row[1], row[2]);
  }

  TTree tree("tree", "sample tree");
  std::array<double, 4> x{};
  int n = 0;
  // The branch reads x.data() at each Fill, so x and n are assigned before every Fill and live
  // until the loop ends.
  tree.Branch("x", x.data(), "x[4]/D");
  tree.Branch("n", &n, "n/I");
  for (int i = 0; i < kEntries; ++i) {
    x = TreeX(i);
    n = TreeN(i);
    tree.Fill();
  }

  auto h1 = MakeH1();
  auto h2 = MakeH2();
  // Makes the file the current directory, so the detached histograms are written into it.
  file.cd();
  h1->Write();
  h2->Write();
  // Writes the ntuple and the tree, which joined the file when they were built while it was the
  // current directory.
  file.Write();
  file.Close();
}

RootSample ReadRootSample(const std::string& path) {
  TFile file(path.c_str(), "READ");
  if (file.IsZombie()) throw std::runtime_error(path + ": cannot open");
  RootSample sample;

  auto* ntuple = Get<TNtuple>(file, "nt");
  for (Long64_t entry = 0; entry < ntuple->GetEntries(); ++entry) {
    ntuple->GetEntry(entry);
    // GetEntry fills the buffer that GetArgs points to, and each row is copied from it before the
    // next entry overwrites it.
    const float* row = ntuple->GetArgs();
    sample.ntupleRows.push_back({row[0], row[1], row[2]});
  }

  auto* tree = Get<TTree>(file, "tree");
  std::array<double, 4> x{};
  int n = 0;
  tree->SetBranchAddress("x", x.data());
  tree->SetBranchAddress("n", &n);
  for (Long64_t entry = 0; entry < tree->GetEntries(); ++entry) {
    tree->GetEntry(entry);
    sample.treeX.push_back(x);
    sample.treeN.push_back(n);
  }
  // Drops the addresses of the local x and n before they go out of scope, while the tree is still
  // held by the open file.
  tree->ResetBranchAddresses();

  const auto* h1 = Get<TH1D>(file, "h1");
  const auto* h2 = Get<TH2D>(file, "h2");
  sample.h1Contents = Contents(*h1);
  sample.h2Contents = Contents(*h2);
  sample.h1Entries = h1->GetEntries();
  sample.h2Entries = h2->GetEntries();
  return sample;
}

namespace {

template <class Range>
void PrintArray(std::ostream& out, const Range& values) {
  out << '[';
  const char* separator = "";
  for (const auto& value : values) {
    out << separator << value;
    separator = ", ";
  }
  out << ']';
}

template <class Rows>
void PrintRows(std::ostream& out, const Rows& rows) {
  out << '[';
  const char* separator = "";
  for (const auto& row : rows) {
    out << separator;
    PrintArray(out, row);
    separator = ", ";
  }
  out << ']';
}

}  // namespace

void PrintRootSample(const RootSample& sample, std::ostream& out) {
  // Seventeen significant digits print each double so that it parses back to the same value;
  // floats widen to double exactly.
  out << std::setprecision(17);
  out << "{\"nt\": ";
  PrintRows(out, sample.ntupleRows);
  out << ",\n \"tree_x\": ";
  PrintRows(out, sample.treeX);
  out << ",\n \"tree_n\": ";
  PrintArray(out, sample.treeN);
  out << ",\n \"h1\": ";
  PrintArray(out, sample.h1Contents);
  out << ",\n \"h2\": ";
  PrintArray(out, sample.h2Contents);
  out << ",\n \"h1_entries\": " << sample.h1Entries << ", \"h2_entries\": " << sample.h2Entries
      << "}\n";
}
