// clslimits: the observed 95% CL limit on the signal scale factor and the five expected limits
// (e_s95_withexpect) for the channel set and candidates of the scan programs.
#include <cstring>
#include <iostream>
#include <string>

#include "BgtotalReader.hh"
#include "RoundTrip.hh"
#include "ScanInput.hh"

namespace {

const char* const kUsage =
    "usage: clslimits [--set 98|9598] [FILE]   (default set 9598, FILE defaults to bgtotal.dat)";

struct Options {
  ChannelSet set = ChannelSet::k9598;
  std::string path = "bgtotal.dat";
  bool help = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  bool havePath = false;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--set" && a + 1 < argc) {
      const std::string value = argv[++a];
      if (value == "98") {
        options.set = ChannelSet::k98;
      } else if (value == "9598") {
        options.set = ChannelSet::k9598;
      } else {
        std::cerr << "clslimits: unknown channel set '" << value << "' (98 or 9598)\n";
        return false;
      }
    } else if (argument[0] == '-' || havePath) {
      std::cerr << "clslimits: unexpected argument '" << argument << "'\n";
      return false;
    } else {
      options.path = argument;
      havePath = true;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  if (options.help) {
    std::cout
        << kUsage << '\n'
        << "Prints the observed 95% CL upper limit on the signal scale factor (the signal of\n"
        << "each channel is the scale times its expected signal) and the expected limits\n"
        << "with the observation at the background-only quantiles of the test statistic.\n";
    return 0;
  }
  static ScanInput input;
  try {
    if (!input.Load(options.path, options.set)) return 0;
  } catch (const BgtotalReader::Error& error) {
    std::cerr << "clslimits: " << error.what() << '\n';
    return 1;
  }

  const int nchan = input.Channels();
  double observed = 0.0;
  double expected[zuvLevels];
  e_s95_withexpect(nchan, input.SignalShape(), input.Background(), input.Candidates(), observed,
                   expected);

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
  std::cout.flush();
  return std::cout ? 0 : 1;
}
