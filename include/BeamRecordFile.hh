// BeamRecordFile: a beam file of detsim, read record by record. A record is the next five
// decimal numbers of the text (line breaks carry no meaning): x (cm), horizontal angle, y (cm),
// vertical angle, momentum (GeV/c). Opening checks the whole file once, so that a file that holds
// no record, ends inside a record or holds something other than a finite number is refused with
// the record and field at fault, before any event reads it.

#ifndef BeamRecordFile_hh
#define BeamRecordFile_hh

#include <array>
#include <cstddef>
#include <fstream>

#include "globals.hh"

class BeamRecordFile {
 public:
  using Record = std::array<G4double, 5>;
  enum class Status { kOpened, kUnreadable, kMalformed };

  // On success the file is read from its first record. A failure leaves the file closed and
  // GetProblem() says what is wrong.
  Status Open(const G4String& path);

  // Reads the next record; false at the end of the file.
  G4bool Read(Record& record);
  // Reads the next record, starting again from the first one at the end of the file.
  G4bool ReadWrapping(Record& record);
  void Rewind();

  const G4String& GetPath() const { return fPath; }
  std::size_t GetNumberOfRecords() const { return fRecords; }
  const G4String& GetProblem() const { return fProblem; }

 private:
  // Reads up to a whole record; returns the number of fields read. A field that is not a finite
  // number stops the reading and is kept in fBadToken.
  std::size_t ReadFields(Record& record);
  Status Refuse(const G4String& problem);

  std::ifstream fStream;
  G4String fPath;
  std::size_t fRecords = 0;
  G4String fProblem;
  std::string fBadToken;
};

#endif
