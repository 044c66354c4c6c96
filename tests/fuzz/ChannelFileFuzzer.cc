// Fuzz target: the limit programs' channel file (bgtotal.dat), read into the channel sets of
// clscan98 and clscan9598 (ScanInput, BgtotalReader). The input is the text of the file. Either
// the file is refused with the reader's error, or it gives a channel set that fits the arrays,
// with finite backgrounds and signals and the fixed candidates, which the programs can check.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BgtotalReader.hh"
#include "ScanInput.hh"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// A file of the harness's own, in a fresh directory removed at the end of the program.
class ScratchFile {
 public:
  ScratchFile() {
    char directory[] = "/tmp/fuzz_channel_file.XXXXXX";
    Require(mkdtemp(directory) != nullptr);
    fDirectory = directory;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(fDirectory, ignored);
  }
  std::string Write(const std::uint8_t* data, std::size_t size) const {
    const std::string path = (fDirectory / "bgtotal.dat").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

 private:
  std::filesystem::path fDirectory;
};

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
  static const ScratchFile scratch;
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
