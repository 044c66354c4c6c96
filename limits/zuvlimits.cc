// clslimits: the observed 95% CL limit on the signal scale factor and the five expected limits
// (e_s95_withexpect) for the channel set and candidates of the scan programs; with --precise the
// searches run on the precise levels of LatticeCls, and a line gives their largest error bound.
#include <iostream>
#include <string>

#include "BgtotalReader.hh"
#include "CommandLine.hh"
#include "LatticeCls.hh"
#include "RoundTrip.hh"
#include "ScanInput.hh"

namespace {

const char* const kUsage =
    "usage: clslimits [--precise [--tolerance T]] [--set 98|9598] [FILE]   (default set 9598, "
    "FILE defaults to bgtotal.dat)";

// The observed limit and the expected ones in the order of e_s95_withexpect (background-only
// quantiles 0.975, 0.84, 0.5, 0.16, 0.025), searched on the precise levels.
void PreciseLimits(const ScanInput& input, double tolerance, double& observed,
                   double expected[zuvLevels]) {
  constexpr ZuvTarget kExpected[zuvLevels] = {
      PreciseTargets::Expected<4>, PreciseTargets::Expected<3>, PreciseTargets::Expected<2>,
      PreciseTargets::Expected<1>, PreciseTargets::Expected<0>};
  PreciseTargets::SetTolerance(tolerance);
  const int nchan = input.Channels();
  e_s95aux(nchan, input.SignalShape(), input.Background(), input.Candidates(),
           PreciseTargets::Observed, observed);
  for (int l = 0; l < zuvLevels; ++l) {
    e_s95aux(nchan, input.SignalShape(), input.Background(), input.Candidates(), kExpected[l],
             expected[l]);
  }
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

  const int nchan = input.Channels();
  double observed = 0.0;
  double expected[zuvLevels];
  if (options.precise) {
    PreciseLimits(input, options.tolerance, observed, expected);
  } else {
    e_s95_withexpect(nchan, input.SignalShape(), input.Background(), input.Candidates(), observed,
                     expected);
  }

  // e_s95_withexpect orders the expected limits by the background-only quantile at which the
  // observation is placed: 0.975, 0.84, 0.5, 0.16, 0.025. A more background-like observation
  // (lower quantile) excludes a smaller signal.
  const char* const labels[zuvLevels] = {
      "expected s95 +2 sigma (b-only quantile 0.975): ",
      "expected s95 +1 sigma (b-only quantile 0.84): ", "expected s95 median: ",
      "expected s95 -1 sigma (b-only quantile 0.16): ",
      "expected s95 -2 sigma (b-only quantile 0.025): "};
  std::cout << "channel set: " << (options.set == ChannelSet::k9598 ? "9598" : "98") << '\n'
            << "channels: " << nchan << '\n'
            << "observed s95: " << RoundTrip(observed) << '\n';
  for (int l = 0; l < zuvLevels; ++l) std::cout << labels[l] << RoundTrip(expected[l]) << '\n';
  if (options.precise) {
    std::cout << "error bound: " << RoundTrip(PreciseTargets::LargestBound()) << '\n';
    if (!PreciseTargets::AllConverged()) {
      std::cerr << "clslimits: the error bound of some levels is above the tolerance "
                << RoundTrip(options.tolerance) << '\n';
    }
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
