// Fuzz target: the limit programs' channel file (bgtotal.dat), read into the channel sets of
// clscan98 and clscan9598 (ScanInput, BgtotalReader). The input is the text of the file. Either
// the file is refused with the reader's error, or it gives a channel set that fits the arrays,
// with finite backgrounds and signals and the fixed candidates, which the programs can check.

#include <cmath>
#include <cstdint>

#include "BgtotalReader.hh"
#include "FuzzScratchFile.hh"
#include "ScanInput.hh"

namespace {

void CheckChannels(const ScanInput& input, ChannelSet set) {
  const int channels = input.Channels();
  Require(channels >= 0 && channels <= maxbin);
  Require(set == ChannelSet::k98 || channels >= 2);
  for (int i = 0; i < channels; ++i) {
    Require(std::isfinite(input.Background()[i]) && std::isfinite(input.SignalShape()[i]));
    Require(input.Candidates()[i] == 0 || input.Candidates()[i] == 1);
  }
  input.EngineWarns();
  input.HasNegativeValues();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratchFile scratch("bgtotal.dat");
  static ScanInput input;  // arrays of the engine's full capacity: kept off the stack
  const std::string path = scratch.Write(data, size);
  for (const ChannelSet set : {ChannelSet::k98, ChannelSet::k9598}) {
    try {
      if (input.Load(path, set)) CheckChannels(input, set);
    } catch (const BgtotalReader::Error& error) {
      Require(std::string(error.what()).find(path) != std::string::npos);
    }
  }
  return 0;
}
