#include "BgtotalReader.hh"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseDouble(std::string item, double& value) {
  for (char& c : item) {
    if (c == 'd' || c == 'D') c = 'e';  // Fortran double-precision exponent
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtod(item.c_str(), &end);
  return !item.empty() && *end == '\0';
}

bool ParseInt(const std::string& item, int& value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(item.c_str(), &end, 10);
  if (item.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

BgtotalReader::BgtotalReader(const std::string& path) : path_(path), in_(path) {
  if (!in_) throw Error(path_ + ": cannot open: " + std::strerror(errno));
}

bool BgtotalReader::ReadCount(int& count, int capacity) {
  std::string item;
  if (!NextItem(item)) return false;
  if (!ParseInt(item, count)) Fail("channel count", "not an integer: '" + item + "'");
  if (count < 0 || count > capacity) {
    Fail("channel count", std::to_string(count) + " does not fit: 0 to " +
                              std::to_string(capacity) + " channels allowed");
  }
  items_.clear();
  return true;
}

void BgtotalReader::ReadRecord(int record, double fields[kFields]) {
  items_.clear();
  const std::string where = "record " + std::to_string(record);
  for (int f = 0; f < kFields; ++f) {
    std::string item;
    if (!NextItem(item)) {
      throw Error(path_ + ": the file ends inside " + where + ", after field " + std::to_string(f) +
                  " of " + std::to_string(kFields));
    }
    const std::string field = where + ", field " + std::to_string(f + 1);
    if (!ParseDouble(item, fields[f])) Fail(field, "malformed number '" + item + "'");
    if (!std::isfinite(fields[f])) Fail(field, "not a finite number: '" + item + "'");
  }
  items_.clear();
}

bool BgtotalReader::NextLine() {
  std::string line;
  if (!std::getline(in_, line)) {
    if (in_.bad()) throw Error(path_ + ": cannot read: " + std::strerror(errno));
    return false;
  }
  ++lineNumber_;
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
  while (nextItem_ >= items_.size()) {
    if (!NextLine()) return false;
  }
  item = items_[nextItem_++];
  return true;
}

void BgtotalReader::Fail(const std::string& where, const std::string& what) const {
  throw Error(path_ + ": line " + std::to_string(lineNumber_) + ": " + where + ": " + what);
}
