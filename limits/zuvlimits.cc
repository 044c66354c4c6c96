// clslimits: the observed 95% CL limit on the signal scale factor and the five expected limits
// (e_s95_withexpect) for the channel set and candidates of the scan programs; with --precise the
// searches run on the precise levels of LatticeCls, and a line gives their largest error bound.
#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <string>

#include "BgtotalReader.hh"
#include "CommandLine.hh"
#include "LatticeCls.hh"
#include "RoundTrip.hh"
#include "ScanInput.hh"
#include "WorkerThreads.hh"

namespace {

const char* const kUsage =
    "usage: clslimits [--precise [--tolerance T]] [--set 98|9598] [FILE]   (default set 9598, "
    "FILE defaults to bgtotal.dat)";

// The six limit searches of e_s95_withexpect: the observed limit, then the expected ones with the
// observation at the background-only quantiles 0.975, 0.84, 0.5, 0.16, 0.025; the precise mode
// searches on the precise levels. They are independent (every thread has its own engine state),
// so they share the processors; the results do not depend on the number of threads.
struct Searches {
  double limit[1 + zuvLevels] = {};
  double largestBound = 0.0;
  bool converged = true;
};

Searches RunSearches(const ScanInput& input, const CommandLine& options) {
  constexpr ZuvTarget kDefault[1 + zuvLevels] = {e_cls_rt,    e_clsm95_rt, e_clsm68_rt,
                                                 e_clsmed_rt, e_clsp68_rt, e_clsp95_rt};
  constexpr ZuvTarget kPrecise[1 + zuvLevels] = {
      PreciseTargets::Observed,    PreciseTargets::Expected<4>, PreciseTargets::Expected<3>,
      PreciseTargets::Expected<2>, PreciseTargets::Expected<1>, PreciseTargets::Expected<0>};
  Searches searches;
  std::mutex mutex;
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int k = next++; k <= zuvLevels; k = next++) {
      if (options.precise) PreciseTargets::SetTolerance(options.tolerance);
      double limit = 0.0;
      e_s95aux(input.Channels(), input.SignalShape(), input.Background(), input.Candidates(),
               (options.precise ? kPrecise : kDefault)[k], limit);
      const std::lock_guard<std::mutex> lock(mutex);
      searches.limit[k] = limit;
      if (options.precise) {
        searches.largestBound = std::max(searches.largestBound, PreciseTargets::LargestBound());
        searches.converged = searches.converged && PreciseTargets::AllConverged();
      }
    }
  };
  // The engine prints its warnings as it computes: with warnings to print, one thread keeps
  // them in the order of the searches.
  const bool engineWarns = !options.precise && input.EngineWarns();
  const WorkerThreads threads(engineWarns ? 1 : WorkerThreads::DefaultCount(), work);
  return searches;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options;
  const std::string fault = options.Parse(argc, argv, true);
  if (!fault.empty()) {
    std::cerr << "clslimits: " << fault << '\n' << kUsage << '\n';
    return 2;
  }
  if (options.help) {
    std::cout
        << kUsage << '\n'
        << "Prints the observed 95% CL upper limit on the signal scale factor (the signal of\n"
        << "each channel is the scale times its expected signal) and the expected limits\n"
        << "with the observation at the background-only quantiles of the test statistic.\n"
        << "--precise searches on the levels computed without the probability binning, within\n"
        << "the absolute tolerance T (default 1e-6), and adds a line with the error bound.\n";
    return 0;
  }
  static ScanInput input;
  try {
    if (!input.Load(options.path, options.set)) return 0;
  } catch (const BgtotalReader::Error& error) {
    std::cerr << "clslimits: " << error.what() << '\n';
    return 1;
  }
  if (options.precise && input.HasNegativeValues()) {
    std::cerr << "clslimits: " << options.path
              << ": --precise needs non-negative backgrounds, signals and candidates\n";
    return 1;
  }

  const Searches searches = RunSearches(input, options);
  const double observed = searches.limit[0];
  const double* expected = searches.limit + 1;

  // e_s95_withexpect orders the expected limits by the background-only quantile at which the
  // observation is placed: 0.975, 0.84, 0.5, 0.16, 0.025. A more background-like observation
  // (lower quantile) excludes a smaller signal.
  const char* const labels[zuvLevels] = {
      "expected s95 +2 sigma (b-only quantile 0.975): ",
      "expected s95 +1 sigma (b-only quantile 0.84): ", "expected s95 median: ",
      "expected s95 -1 sigma (b-only quantile 0.16): ",
      "expected s95 -2 sigma (b-only quantile 0.025): "};
  std::cout << "channel set: " << (options.set == ChannelSet::k9598 ? "9598" : "98") << '\n'
            << "channels: " << input.Channels() << '\n'
            << "observed s95: " << RoundTrip(observed) << '\n';
  for (int l = 0; l < zuvLevels; ++l) std::cout << labels[l] << RoundTrip(expected[l]) << '\n';
  if (options.precise) {
    std::cout << "error bound: " << RoundTrip(searches.largestBound) << '\n';
    if (!searches.converged) {
      std::cerr << "clslimits: the error bound of some levels is above the tolerance "
                << RoundTrip(options.tolerance) << '\n';
    }
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
