// BgtotalReader: reads the limit calculator's input file (bgtotal.dat): a channel count, then one
// record of 12 numbers per channel. The format is Fortran list-directed input: items separated by
// blanks, a comma or line ends, each record starting on a new line and the rest of the line that
// ends a record ignored; exponents may be written with E or D. An item is a number only when it
// is consumed whole (an embedded NUL byte or trailing characters make it malformed). Every fault
// is reported with the file, line, record and field, as an exception.
#ifndef BGTOTALREADER_HH
#define BGTOTALREADER_HH

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

class BgtotalReader {
 public:
  static constexpr int kFields = 12;

  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Opens the file; throws Error when it is missing or cannot be read.
  explicit BgtotalReader(const std::string& path);

  // Reads the channel count; returns false when the file ends before it. A count outside
  // 0..capacity is an error, refused before any record is read.
  bool ReadCount(int& count, int capacity);
  // Reads record number `record` (counting from 1) into fields[0..11].
  void ReadRecord(int record, double fields[kFields]);
  // Refuses a value of the record just read, naming the file, line, record and field.
  [[noreturn]] void RefuseField(int record, int field, const std::string& what) const;

  // Longest line read, in characters: the records are short, and an endless line (a device such
  // as /dev/zero, a file without line ends) must not take memory without bound.
  static constexpr std::size_t kMaxLine = 1 << 20;

 private:
  bool NextLine();
  bool NextItem(std::string& item);
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

  std::string path_;
  std::ifstream in_;
  int lineNumber_ = 0;
  std::vector<std::string> items_;  // items of the current line not yet read
  std::size_t nextItem_ = 0;
};

#endif
