/*
 * Parses bgtotal.dat one line at a time. NextLine splits a line into items, NextItem hands them
 * out and reads more lines when the current one runs out, and ReadCount and ReadRecord turn the
 * items into numbers. Both clear the pending items around their reads, so anything left on the
 * line that ends the count or a record is dropped, and the next read starts on a fresh line. Every
 * fault leaves through Fail or a direct Error that carries the path and the current line number.
 */
#include "BgtotalReader.hh"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// strtod and strtol stop at a NUL byte: the item is a number only if they consumed all of it.
bool ConsumedWhole(const std::string& item, const char* end) {
  // strtod on an empty item leaves end at its start, which is also its end, so the emptiness test
  // is what refuses that case.
  return !item.empty() && end == item.c_str() + item.size();
}

// Takes the item by copy because it rewrites D exponents: "1.0D-3" becomes "1.0e-3" and reads as
// 0.001. Overflow, "inf" and "nan" still parse here; ReadRecord refuses them as not finite.
bool ParseDouble(std::string item, double& value) {
  for (char& c : item) {
    if (c == 'd' || c == 'D') c = 'e';  // Fortran double-precision exponent
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtod(item.c_str(), &end);
  return ConsumedWhole(item, end);
}

bool ParseInt(const std::string& item, int& value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(item.c_str(), &end, 10);
  // Where long is wider than int, values between the two ranges pass strtol and are refused by the
  // bounds; ERANGE covers values beyond long.
  if (!ConsumedWhole(item, end) || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

// An item as the messages quote it: control characters and bytes outside ASCII escaped (a NUL as
// \0), so that the message is one readable line.
std::string Quoted(const std::string& item) {
  std::string text = "'";
  for (const unsigned char c : item) {
    if (c == '\0') {
      text += "\\0";
    } else if (c < 0x20 || c >= 0x7f) {
      // Room for backslash, x, two hex digits and the terminator; byte 0x07 becomes \x07.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      text += escaped;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text + "'";
}

}  // namespace

BgtotalReader::BgtotalReader(const std::string& path) : path_(path), in_(path) {
  if (!in_) throw Error(path_ + ": cannot open: " + std::strerror(errno));
}

bool BgtotalReader::ReadCount(int& count, int capacity) {
  std::string item;
  if (!NextItem(item)) return false;
  if (!ParseInt(item, count)) Fail("channel count", "not an integer: " + Quoted(item));
  if (count < 0 || count > capacity) {
    Fail("channel count", std::to_string(count) + " does not fit: 0 to " +
                              std::to_string(capacity) + " channels allowed");
  }
  // Drops the rest of the count's line, so the first record starts on the next line.
  items_.clear();
  return true;
}

void BgtotalReader::ReadRecord(int record, double fields[kFields]) {
  // Discards leftovers of the previous line; the clear after the loop drops what follows the
  // twelfth field. A record may spread over several lines.
  items_.clear();
  const std::string where = "record " + std::to_string(record);
  for (int f = 0; f < kFields; ++f) {
    std::string item;
    if (!NextItem(item)) {
      throw Error(path_ + ": the file ends inside " + where + ", after field " + std::to_string(f) +
                  " of " + std::to_string(kFields));
    }
    const std::string field = where + ", field " + std::to_string(f + 1);
    if (!ParseDouble(item, fields[f])) Fail(field, "malformed number " + Quoted(item));
    if (!std::isfinite(fields[f])) Fail(field, "not a finite number: " + Quoted(item));
  }
  items_.clear();
}

void BgtotalReader::RefuseField(int record, int field, const std::string& what) const {
  Fail("record " + std::to_string(record) + ", field " + std::to_string(field), what);
}

bool BgtotalReader::NextLine() {
  using Traits = std::char_traits<char>;
  std::string line;
  Traits::int_type next = in_.get();
  if (Traits::eq_int_type(next, Traits::eof())) {
    if (in_.bad()) throw Error(path_ + ": cannot read: " + std::strerror(errno));
    return false;
  }
  // Counted before the characters are read, so a too-long line and every later fault name this
  // line. A last line without a newline still counts; only an end at the very first character
  // returns false.
  ++lineNumber_;
  for (; !Traits::eq_int_type(next, Traits::eof()) && next != '\n'; next = in_.get()) {
    if (line.size() == kMaxLine) {
      throw Error(path_ + ": line " + std::to_string(lineNumber_) + ": longer than " +
                  std::to_string(kMaxLine) + " characters");
    }
    line += Traits::to_char_type(next);
  }
  if (in_.bad()) throw Error(path_ + ": cannot read: " + std::strerror(errno));
  items_.clear();
  nextItem_ = 0;
  // One comma may stand between two items; a second one would mark an empty (null) value, which
  // this format has no use for.
  bool separated = true;  // a comma here would be a second separator
  std::string item;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
      if (!item.empty()) {
        items_.push_back(item);
        item.clear();
        separated = false;
      }
      if (c == ',') {
        // For example "1,,2" fails at the second comma as item 2, and a leading comma fails as
        // item 1, while "1 , 2" and a trailing comma are accepted.
        if (separated) Fail("item " + std::to_string(items_.size() + 1), "empty value");
        separated = true;
      }
    } else {
      item += c;
    }
  }
  if (!item.empty()) items_.push_back(item);
  return true;
}

bool BgtotalReader::NextItem(std::string& item) {
  // Blank lines give no items, so the loop reads on until a line has some or the file ends.
  while (nextItem_ >= items_.size()) {
    if (!NextLine()) return false;
  }
  item = items_[nextItem_++];
  return true;
}

void BgtotalReader::Fail(const std::string& where, const std::string& what) const {
  // The line number is that of the last line read, which for a record spanning lines is the line
  // of the faulty item.
  throw Error(path_ + ": line " + std::to_string(lineNumber_) + ": " + where + ": " + what);
}
