/*
 * Reads a text file of whitespace-separated numbers as records of fixed size. Open scans the whole
 * file once and counts complete records. It refuses a file with a bad or over-long field, a read
 * error, a cut-off last record or no record, and otherwise rewinds. Read and ReadWrapping then
 * return records in order; ReadWrapping starts again at the first record after the last.
 */
#include "BeamRecordFile.hh"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

// No number of a beam file is longer; a longer field is refused after reading this much of it.
constexpr std::size_t kMaxFieldLength = 64;

// A whole token as a finite decimal number (a leading '+' allowed, as the stream reads it).
G4bool ParseNumber(const std::string& token, G4double& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  // std::from_chars rejects a leading '+', so it is skipped here. A lone '+' then leaves an empty
  // range and fails.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole token must be consumed, so '1.5x' fails. 'inf' and 'nan' parse but are refused as
  // not finite.
  return error == std::errc() && end == last && std::isfinite(value);
}

}  // namespace

BeamRecordFile::Status BeamRecordFile::Open(const G4String& path) {
  fStream.close();
  fStream.clear();
  fPath = path;
  fRecords = 0;
  fProblem.clear();
  // A device or a FIFO (/dev/zero, a terminal) could be read for ever.
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return Refuse("Error opening input file " + path + ": not a regular file");
  }
  fStream.open(path);
  if (!fStream.is_open()) {
    return Refuse("Error opening input file " + path);
  }
  Record record;
  std::size_t fields = 0;
  while ((fields = ReadFields(record)) == record.size()) {
    ++fRecords;
  }
  std::ostringstream problem;
  problem << "beam file " << path << ": ";
  if (!fBadToken.empty()) {
    problem << "field " << fields + 1 << " of record " << fRecords + 1 << " is '" << fBadToken
            << "', not a finite number";
    return Refuse(problem.str());
  }
  if (!fStream.eof()) {
    problem << "reading failed after record " << fRecords;
    return Refuse(problem.str());
  }
  if (fields != 0) {
    problem << "the file ends inside record " << fRecords + 1 << ", after " << fields << " of "
            << record.size() << " numbers";
    return Refuse(problem.str());
  }
  if (fRecords == 0) {
    problem << "the file holds no record of five numbers";
    return Refuse(problem.str());
  }
  Rewind();
  return Status::kOpened;
}

G4bool BeamRecordFile::Read(Record& record) {
  return ReadFields(record) == record.size();
}

G4bool BeamRecordFile::ReadWrapping(Record& record) {
  if (Read(record)) {
    return true;
  }
  Rewind();
  return Read(record);
}

void BeamRecordFile::Rewind() {
  // Clearing is needed first: after a read hits the end the fail flag is set, and seekg then does
  // nothing.
  fStream.clear();
  fStream.seekg(0);
}

std::size_t BeamRecordFile::ReadFields(Record& record) {
  fBadToken.clear();
  std::string token;
  for (std::size_t n = 0; n < record.size(); ++n) {
    if (!(fStream >> std::setw(kMaxFieldLength) >> token)) {
      return n;
    }
    // With the width limit, a 70-character token arrives as its first 64 characters. The next
    // character is then neither a space nor the end, so the field is marked as cut instead of
    // being parsed.
    const G4bool cut = token.size() == kMaxFieldLength && !std::isspace(fStream.peek()) &&
                       fStream.peek() != std::char_traits<char>::eof();
    if (cut || !ParseNumber(token, record[n])) {
      fBadToken = cut ? token + "..." : token;
      return n;
    }
  }
  return record.size();
}

BeamRecordFile::Status BeamRecordFile::Refuse(const G4String& problem) {
  // A stream that is still open means the content was at fault, giving kMalformed. A stream never
  // opened, including a refused non-regular file, gives kUnreadable.
  const Status status = fStream.is_open() ? Status::kMalformed : Status::kUnreadable;
  fStream.close();
  fProblem = problem;
  return status;
}
