// Times the limit calculator with the clscan9598 channel set on inputs of two shapes: the example
// input (most channels without signal) and dense-signal inputs of 1000 and 4000 channels, where
// every channel carries signal (written by DenseInput, seed 1). For each it prints the CPU time
// of one e_cls as in a scan (the list after the channels without signal kept from the previous
// point), of one grid point of the default and of the precise scan (means over w = 0, 0.5, ...,
// 5, on one thread), and, with --full, the wall time of the whole 501-point default scan on all
// processors, output discarded.
// Usage: bench_zuv [--full] [FILE...]   (default: the example and the two dense inputs)
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "ClsScan.hh"
#include "DenseInput.hh"
#include "ScanInput.hh"
#include "zuv.hh"

namespace {

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

// Mean thread CPU time of `work(w)` over w = 0, 0.5, ..., 5.
template <typename Work>
double MeanPointSeconds(Work work) {
  double total = 0.0;
  int points = 0;
  for (int k = 0; k <= 10; ++k, ++points) {
    const double start = ThreadSeconds();
    work(0.5 * k);
    total += ThreadSeconds() - start;
  }
  return total / points;
}

void Bench(const std::string& path, bool full) {
  static ScanInput input;
  if (!input.Load(path, ChannelSet::k9598)) return;
  const int nchan = input.Channels();
  static double signal[maxbin], other[maxbin];
  for (int i = 0; i < nchan; ++i) {
    signal[i] = input.SignalShape()[i];  // w = 1
    other[i] = 0.99 * signal[i];         // the previous grid point
  }
  double cls, clsb, clb;
  const auto clsOf = [&](const double* s) {
    e_cls(nchan, s, input.Background(), input.Candidates(), cls, clsb, clb);
  };
  clsOf(other);
  double start = ThreadSeconds();
  clsOf(signal);
  const double tCls = ThreadSeconds() - start;

  NullBuffer null;
  std::ostream discard(&null);
  const double tPoint = MeanPointSeconds([&](double w) { ClsScan::RunPoint(input, w, discard); });
  LatticeCls lattice;
  const double tPrecise =
      MeanPointSeconds([&](double w) { ClsScan::RunPrecisePoint(input, w, lattice, discard); });

  std::cout << path << " (" << nchan << " channels, clscan9598 set)\n"
            << "  e_cls at w = 1, as in a scan:               " << tCls * 1e3 << " ms\n"
            << "  default grid point, one thread (CPU):       " << tPoint * 1e3 << " ms\n"
            << "  precise grid point, one thread (CPU):       " << tPrecise * 1e3 << " ms\n"
            << "  projected 501-point scan, one thread (CPU): default " << tPoint * ClsScan::kPoints
            << " s, precise " << tPrecise * ClsScan::kPoints << " s\n";
  if (full) {
    const auto wallStart = std::chrono::steady_clock::now();
    ClsScan::Run(input, discard);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "  full default scan, " << ClsScan::DefaultWorkers()
              << " threads (wall):   " << wall << " s\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool full = false;
  std::vector<std::string> paths;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    if (argument == "--full") {
      full = true;
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.empty()) {
    paths.push_back(ZUV_EXAMPLE_INPUT);
    for (int channels : {1000, 4000}) {
      const std::string dense = (std::filesystem::temp_directory_path() /
                                 ("zuv_dense_" + std::to_string(channels) + ".dat"))
                                    .string();
      if (!DenseInput::Write(dense, channels, 1)) {
        std::cerr << "bench_zuv: cannot write " << dense << '\n';
        return 1;
      }
      paths.push_back(dense);
    }
  }
  for (const std::string& path : paths) Bench(path, full);
  return 0;
}
