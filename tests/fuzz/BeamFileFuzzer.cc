// Fuzz target: detsim's beam rays and beam data files (BeamRecordFile). The input is the text of
// the file. Either the file is refused, with the reason, or every record it was found to hold
// reads back as five finite numbers, and reading on past the last record starts again with the
// first.

#include <cmath>
#include <cstdint>

#include "BeamRecordFile.hh"
#include "FuzzScratchFile.hh"

namespace {

bool Finite(const BeamRecordFile::Record& record) {
  for (const double value : record) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratchFile scratch("beam.dat");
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
