#include "BeamRecordFile.hh"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// A whole token as a finite decimal number (a leading '+' allowed, as the stream reads it).
G4bool ParseNumber(const std::string& token, G4double& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && std::isfinite(value);
}

}  // namespace

BeamRecordFile::Status BeamRecordFile::Open(const G4String& path) {
  fStream.close();
  fStream.clear();
  fPath = path;
  fRecords = 0;
  fProblem.clear();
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
  fStream.clear();
  fStream.seekg(0);
}

std::size_t BeamRecordFile::ReadFields(Record& record) {
  fBadToken.clear();
  std::string token;
  for (std::size_t n = 0; n < record.size(); ++n) {
    if (!(fStream >> token)) {
      return n;
    }
    if (!ParseNumber(token, record[n])) {
      fBadToken = token;
      return n;
    }
  }
  return record.size();
}

BeamRecordFile::Status BeamRecordFile::Refuse(const G4String& problem) {
  const Status status = fStream.is_open() ? Status::kMalformed : Status::kUnreadable;
  fStream.close();
  fProblem = problem;
  return status;
}
