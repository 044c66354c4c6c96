/*
 * Implements G4String's members and the G4StrUtil free functions: case conversion, stripping a
 * repeated character, substring tests, bounded erase, line reading and case-insensitive
 * comparison. Most G4String members forward to the G4StrUtil function doing the same job, so the
 * two interfaces agree. Each *_copy variant takes its argument by value, applies the in-place
 * function, and returns the result.
 */
#include "G4String.hh"

#include <algorithm>
#include <cctype>

namespace {
// Casting through unsigned char keeps std::tolower defined for byte values above 127.
char LowerChar(char ch) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}
char UpperChar(char ch) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}
}  // namespace

G4int G4String::compareTo(std::string_view str, caseCompare mode) const {
  // Exact mode returns the sign from std::string_view::compare; any other mode compares ignoring
  // case.
  if (mode == exact) return std::string_view(*this).compare(str);
  return G4StrUtil::icompare(*this, str);
}

std::istream& G4String::readLine(std::istream& is, G4bool skipWhite) {
  return G4StrUtil::readline(is, *this, skipWhite);
}

// A pos at or past the end leaves the string unchanged.
G4String& G4String::remove(size_type pos) {
  G4StrUtil::safe_erase(*this, pos);
  return *this;
}

G4bool G4String::contains(const std::string& str) const {
  return find(str) != npos;
}

G4bool G4String::contains(char ch) const {
  return find(ch) != npos;
}

// Works on a copy and leaves *this unchanged. A stripType other than leading, trailing or both
// returns the copy unstripped.
G4String G4String::strip(G4int stripType, char ch) {
  G4String result(*this);
  if (stripType == leading || stripType == both) G4StrUtil::lstrip(result, ch);
  if (stripType == trailing || stripType == both) G4StrUtil::rstrip(result, ch);
  return result;
}

void G4String::toLower() {
  G4StrUtil::to_lower(*this);
}

void G4String::toUpper() {
  G4StrUtil::to_upper(*this);
}

namespace G4StrUtil {
void to_lower(G4String& str) {
  std::transform(str.begin(), str.end(), str.begin(), LowerChar);
}

G4String to_lower_copy(G4String str) {
  to_lower(str);
  return str;
}

void to_upper(G4String& str) {
  std::transform(str.begin(), str.end(), str.begin(), UpperChar);
}

G4String to_upper_copy(G4String str) {
  to_upper(str);
  return str;
}

void lstrip(G4String& str, char ch) {
  // When every character is ch, find_first_not_of returns npos and erase(0, npos) empties the
  // string.
  str.erase(0, str.find_first_not_of(ch));
}

void rstrip(G4String& str, char ch) {
  // For example, "ab.." stripped of '.' gives last = 1, and erasing from 2 leaves "ab". A string
  // made only of ch gives npos and is emptied.
  const auto last = str.find_last_not_of(ch);
  str.erase(last == G4String::npos ? 0 : last + 1);
}

void strip(G4String& str, char ch) {
  rstrip(str, ch);
  lstrip(str, ch);
}

G4String lstrip_copy(G4String str, char ch) {
  lstrip(str, ch);
  return str;
}

G4String rstrip_copy(G4String str, char ch) {
  rstrip(str, ch);
  return str;
}

G4String strip_copy(G4String str, char ch) {
  strip(str, ch);
  return str;
}

G4bool contains(const G4String& str, std::string_view ss) {
  return str.find(ss) != G4String::npos;
}
G4bool contains(const G4String& str, char ss) {
  return str.find(ss) != G4String::npos;
}
G4bool contains(const G4String& str, const char* ss) {
  return contains(str, std::string_view(ss));
}
G4bool contains(const G4String& str, const G4String& ss) {
  return contains(str, std::string_view(ss));
}

G4bool starts_with(const G4String& str, std::string_view ss) {
  // substr clamps to the string length, so a prefix longer than str simply fails to match, and an
  // empty prefix always matches.
  return std::string_view(str).substr(0, ss.size()) == ss;
}
G4bool starts_with(const G4String& str, G4String::value_type ss) {
  return !str.empty() && str.front() == ss;
}
G4bool starts_with(const G4String& str, const char* ss) {
  return starts_with(str, std::string_view(ss));
}
G4bool starts_with(const G4String& str, const G4String& ss) {
  return starts_with(str, std::string_view(ss));
}

G4bool ends_with(const G4String& str, std::string_view ss) {
  // The size check comes first so str.size() - ss.size() cannot wrap around.
  return str.size() >= ss.size() && std::string_view(str).substr(str.size() - ss.size()) == ss;
}
G4bool ends_with(const G4String& str, G4String::value_type ss) {
  return !str.empty() && str.back() == ss;
}
G4bool ends_with(const G4String& str, const char* ss) {
  return ends_with(str, std::string_view(ss));
}
G4bool ends_with(const G4String& str, const G4String& ss) {
  return ends_with(str, std::string_view(ss));
}

void safe_erase(G4String& str, G4String::size_type index, G4String::size_type count) {
  if (index < str.size()) str.erase(index, count);
}

// With skipWhite, lines holding only spaces, tabs or carriage returns are skipped, and leading
// ones are trimmed from the first other line. Without it, the next line is taken as is. If input
// runs out, str becomes empty and the stream is left failed.
std::istream& readline(std::istream& is, G4String& str, G4bool skipWhite) {
  std::string line;
  while (std::getline(is, line)) {
    if (!skipWhite) break;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    line.erase(0, first);
    break;
  }
  str = line;
  return is;
}

// Compares the lowercased characters in order. On an equal prefix the shorter string sorts first,
// so "ab" against "ABC" gives -1.
G4int icompare(std::string_view lhs, std::string_view rhs) {
  const auto n = std::min(lhs.size(), rhs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char a = LowerChar(lhs[i]);
    const char b = LowerChar(rhs[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  if (lhs.size() == rhs.size()) return 0;
  return lhs.size() < rhs.size() ? -1 : 1;
}
}  // namespace G4StrUtil
