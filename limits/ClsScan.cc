/*
 * Drives the scan over a grid of signal scales. Each point gets its confidence levels either from
 * the engine's binned calls (RunPoint) or from LatticeCls (RunPrecisePoint), and writes its lines
 * in grid order. Run spreads the points over worker threads that render each point into its own
 * text, while the calling thread prints the texts in order as they become ready. Main parses the
 * command line, loads the input, refuses --precise on negative values and turns the outcome into
 * an exit status.
 */
#include "ClsScan.hh"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "BgtotalReader.hh"
#include "CommandLine.hh"
#include "RoundTrip.hh"

namespace {

void PrintLine(std::ostream& out, const char* label, double value) {
  out << label << RoundTrip(value) << '\n';
}

// The ten lines of one grid point.
void PrintLevels(std::ostream& out, double w, double qObserved, double cls, double clsb, double clb,
                 double clb2, double avcls, double avclsb, double avclb, double avclb2) {
  PrintLine(out, "signal scaling: ", w);
  PrintLine(out, "Xobs: ", qObserved);
  PrintLine(out, "CL(s): ", cls);
  PrintLine(out, "CL(s+b): ", clsb);
  PrintLine(out, "CL1(b): ", clb);
  PrintLine(out, "CL2(b): ", clb2);
  PrintLine(out, "<CL(s)>: ", avcls);
  PrintLine(out, "<CL(s+b)>: ", avclsb);
  PrintLine(out, "<CL1(b)>: ", avclb);
  PrintLine(out, "<CL2(b)>: ", avclb2);
}

// The signal of every channel at scale w, in this thread's own copy.
const double* ScaledSignal(const ScanInput& input, double w) {
  // thread_local, so each worker scales into its own buffer; the returned pointer stays valid
  // until this thread's next call.
  thread_local double signal[maxbin];
  for (int i = 0; i < input.Channels(); ++i) signal[i] = w * input.SignalShape()[i];
  return signal;
}

}  // namespace

int ClsScan::DefaultWorkers() {
  return std::max(1u, std::thread::hardware_concurrency());
}

int ClsScan::Run(const ScanInput& input, std::ostream& out, int workers, const ScanMode& mode) {
  // Scales accumulate by repeated addition of kStep from 0, so each carries the rounding of the
  // sums before it rather than being point times kStep.
  double scales[kPoints];
  double w = 0.0;
  for (double& scale : scales) {
    scale = w;
    w = w + kStep;
  }
  // The engine prints its warnings as it computes: with warnings to print, one thread keeps
  // them in their place in the table.
  if (!mode.precise && (workers <= 1 || input.EngineWarns())) {
    for (double scale : scales) RunPoint(input, scale, out);
    return 0;
  }
  workers = std::max(workers, 1);
  std::vector<std::string> tables(kPoints);
  std::vector<bool> ready(kPoints, false);
  std::mutex mutex;
  std::condition_variable readyChanged;
  std::atomic<int> next{0};
  std::atomic<int> missed{0};
  const auto work = [&] {
    // One lattice per worker, reused for all of its points.
    LatticeCls lattice(mode.tolerance);
    // The atomic counter hands each point to exactly one worker.
    for (int point = next++; point < kPoints; point = next++) {
      std::ostringstream table;
      if (mode.precise) {
        // Only precise points add to the returned count of misses.
        missed += !RunPrecisePoint(input, scales[point], lattice, table).converged;
      } else {
        RunPoint(input, scales[point], table);
      }
      {
        const std::lock_guard<std::mutex> lock(mutex);
        tables[point] = table.str();
        ready[point] = true;
      }
      // notify_one is enough because only the printing thread waits.
      readyChanged.notify_one();
    }
  };
  std::vector<std::thread> threads;
  try {
    for (int t = 0; t < workers; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those started share the grid, or this thread does it alone.
    if (threads.empty()) work();
  }
  for (int point = 0; point < kPoints; ++point) {
    std::string table;
    {
      std::unique_lock<std::mutex> lock(mutex);
      // Blocks until that point's table exists, so output keeps grid order whatever order the
      // workers finish in. The swap frees the stored text at once.
      readyChanged.wait(lock, [&] { return ready[point]; });
      table.swap(tables[point]);
    }
    out << table;
  }
  // Joined only after every point is printed; all points are ready by then, so the workers have no
  // more points to take.
  for (std::thread& thread : threads) thread.join();
  return missed;
}

void ClsScan::RunPoint(const ScanInput& input, double w, std::ostream& out) {
  const double* signal = ScaledSignal(input, w);
  const int nchan = input.Channels();
  const double* background = input.Background();
  const int* candidates = input.Candidates();

  double cls = 0.0, clsb = 0.0, clb = 0.0;
  e_cls(nchan, signal, background, candidates, cls, clsb, clb);
  // e_avcls evaluates an observation of no candidates and overwrites xobs: take it now.
  const double qObserved = zuvout.xobs;
  double avcls = 0.0, avclsb = 0.0, avclb = 0.0;
  e_avcls(nchan, signal, background, avcls, avclsb, avclb);
  double r = 0.0;
  e_clb_lr(nchan, signal, background, candidates, r);
  double expectedClb[zuvLevels];
  e_avclb_lr(nchan, signal, background, expectedClb);

  // CL2(b) is printed as 1 - r from e_clb_lr, and <CL2(b)> as the third expected value from
  // e_avclb_lr.
  PrintLevels(out, w, qObserved, cls, clsb, clb, 1.0 - r, avcls, avclsb, avclb, expectedClb[2]);
}

PreciseLevels ClsScan::RunPrecisePoint(const ScanInput& input, double w, LatticeCls& lattice,
                                       std::ostream& out) {
  const double* signal = ScaledSignal(input, w);
  const int nchan = input.Channels();
  double observed = 0.0, lnQ = 0.0;
  e_dest(nchan, signal, input.Background(), input.Candidates(), observed, lnQ);
  const PreciseLevels levels =
      lattice.Compute(nchan, signal, input.Background(), input.Candidates());
  // Xobs here is exp(lnQ) from e_dest, and the following line adds the bound of the lattice
  // result.
  PrintLevels(out, w, std::exp(lnQ), levels.cls, levels.clsb, levels.clb, levels.clb2, levels.avcls,
              levels.avclsb, levels.avclb, levels.avclb2);
  PrintLine(out, "error bound: ", levels.bound);
  return levels;
}

int ClsScan::Main(int argc, char** argv, ChannelSet set) {
  const std::string program = set == ChannelSet::k9598 ? "clscan9598" : "clscan98";
  const std::string usage =
      "usage: " + program + " [--precise [--tolerance T]] [FILE]   (FILE defaults to bgtotal.dat)";
  CommandLine options;
  const std::string fault = options.Parse(argc, argv, false);
  if (!fault.empty()) {
    std::cerr << program << ": " << fault << '\n' << usage << '\n';
    // Bad options exit with status 2, after the usage line.
    return 2;
  }
  if (options.help) {
    std::cout
        << usage << '\n'
        << "Scans the signal scale from 0 to 5 and prints CL(s), CL(s+b), CL(b) and their\n"
        << "expected values, ten lines per grid point, to standard output. --precise computes\n"
        << "them without the probability binning, within the absolute tolerance T (default\n"
        << "1e-6; 1e-3 relative on CL(s) above 1e-6), and adds a line with the error bound.\n";
    return 0;
  }
  // Static storage, so the input lives outside the stack for the whole run.
  static ScanInput input;
  try {
    // A false Load ends the program with status 0 and prints no table.
    if (!input.Load(options.path, set)) return 0;
  } catch (const BgtotalReader::Error& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
  if (options.precise && input.HasNegativeValues()) {
    std::cerr << program << ": " << options.path
              << ": --precise needs non-negative backgrounds, signals and candidates\n";
    return 1;
  }
  const int missed = Run(input, std::cout, DefaultWorkers(), {options.precise, options.tolerance});
  if (missed > 0) {
    std::cerr << program << ": the error bound is above the tolerance "
              << RoundTrip(options.tolerance) << " at " << missed << " grid points\n";
  }
  std::cout.flush();
  // Misses are only reported; the status depends only on whether standard output took all the
  // lines after the flush.
  return std::cout ? 0 : 1;
}
