// Times the limit calculator on the example input with the clscan9598 channel set: one e_cls
// (as in a scan: the list after the channels without signal is kept from the previous point),
// one e_cls computed from scratch, one e_avcls right after e_cls (lists reused) and one on its
// own (lists rebuilt), and the whole 501-point scan of clscan9598 with its output discarded.
// Prints medians of repeated runs.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <vector>

#include "ClsScan.hh"
#include "ScanInput.hh"
#include "zuv.hh"

namespace {

using Clock = std::chrono::steady_clock;

// Median time of `work`, each run preceded by an untimed `setup`.
template <typename Setup, typename Work>
double MedianSeconds(int repeats, Setup setup, Work work) {
  std::vector<double> seconds;
  for (int r = 0; r < repeats; ++r) {
    setup();
    const auto start = Clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + repeats / 2, seconds.end());
  return seconds[repeats / 2];
}

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : ZUV_EXAMPLE_INPUT;
  static ScanInput input;
  if (!input.Load(path, ChannelSet::k9598)) return 1;
  const int nchan = input.Channels();
  static double signal[maxbin], other[maxbin];
  for (int i = 0; i < nchan; ++i) {
    signal[i] = input.SignalShape()[i];  // w = 1
    other[i] = 0.5 * signal[i];
  }
  // e_calc keeps the lists of its last input, so every timed call follows another input.
  double cls, clsb, clb, avcls, avclsb, avclb;
  const auto clsOf = [&](const double* s) {
    e_cls(nchan, s, input.Background(), input.Candidates(), cls, clsb, clb);
  };
  const double tCls = MedianSeconds(
      9, [&] { clsOf(other); }, [&] { clsOf(signal); });
  // After an input with other backgrounds nothing kept is of use.
  static double otherBackground[maxbin];
  for (int i = 0; i < nchan; ++i) otherBackground[i] = 1.001 * input.Background()[i];
  const double tClsFromScratch = MedianSeconds(
      9, [&] { e_cls(nchan, signal, otherBackground, input.Candidates(), cls, clsb, clb); },
      [&] { clsOf(signal); });
  const auto avclsOfSignal = [&] {
    e_avcls(nchan, signal, input.Background(), avcls, avclsb, avclb);
  };
  const double tAvclsAfter = MedianSeconds(
      9, [&] { clsOf(signal); }, avclsOfSignal);
  const double tAvclsAlone = MedianSeconds(
      9, [&] { clsOf(other); }, avclsOfSignal);

  NullBuffer null;
  std::ostream discard(&null);
  const double tScan = MedianSeconds(
      3, [] {}, [&] { ClsScan::Run(input, discard); });

  std::cout << "example input: " << path << " (" << nchan << " channels, clscan9598 set)\n"
            << "e_cls at w = 1, as in a scan:         " << tCls * 1e3 << " ms\n"
            << "e_cls at w = 1, from scratch:         " << tClsFromScratch * 1e3 << " ms\n"
            << "e_avcls after e_cls (lists reused):   " << tAvclsAfter * 1e3 << " ms\n"
            << "e_avcls on its own (lists rebuilt):   " << tAvclsAlone * 1e3 << " ms\n"
            << "full scan, " << ClsScan::kPoints << " points:                " << tScan << " s ("
            << tScan / ClsScan::kPoints * 1e3 << " ms per point)\n";
  return 0;
}
