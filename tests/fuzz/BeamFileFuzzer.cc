// Fuzz target: detsim's beam rays and beam data files (BeamRecordFile). The input is the text of
// the file. Either the file is refused, with the reason, or every record it was found to hold
// reads back as five finite numbers, and reading on past the last record starts again with the
// first.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BeamRecordFile.hh"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// A file of the harness's own, in a fresh directory removed at the end of the program.
class ScratchFile {
 public:
  ScratchFile() {
    char directory[] = "/tmp/fuzz_beam_file.XXXXXX";
    Require(mkdtemp(directory) != nullptr);
    fDirectory = directory;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(fDirectory, ignored);
  }
  std::string Write(const std::uint8_t* data, std::size_t size) const {
    const std::string path = (fDirectory / "beam.dat").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

 private:
  std::filesystem::path fDirectory;
};

bool Finite(const BeamRecordFile::Record& record) {
  for (const double value : record) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile scratch;
  BeamRecordFile file;
  if (file.Open(scratch.Write(data, size)) != BeamRecordFile::Status::kOpened) {
    Require(!file.GetProblem().empty());
    return 0;
  }
  const std::size_t records = file.GetNumberOfRecords();
  Require(records > 0 && records <= size / 2);
  BeamRecordFile::Record first{};
  BeamRecordFile::Record record{};
  for (std::size_t n = 0; n < records; ++n) {
    Require(file.Read(record) && Finite(record));
    if (n == 0) first = record;
  }
  Require(!file.Read(record));
  Require(file.ReadWrapping(record) && record == first);
  return 0;
}
