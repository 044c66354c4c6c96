/*
 * Syntax checks for the text of boolean, integer, long and double values. Each check accepts the
 * whole text or nothing, with no surrounding blanks. BoolValue reads what a boolean text means.
 */
#include "detail/ValueSyntax.hh"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace detail {

namespace {
G4bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Parses a whole text as a signed decimal integer; false on any other character or overflow.
G4bool ParseInteger(const G4String& text, long long& value) {
  // One optional sign, then at least one digit: "" and "-" fail, while "+7" passes.
  std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return false;
  }
  errno = 0;
  value = std::strtoll(text.c_str(), nullptr, 10);
  return errno != ERANGE;
}
}  // namespace

G4bool IsInt(const G4String& text) {
  long long value = 0;
  // "3000000000" parses as a long long but is above INT_MAX, so it is not an int.
  return ParseInteger(text, value) && value >= INT_MIN && value <= INT_MAX;
}

G4bool IsLongInt(const G4String& text) {
  long long value = 0;
  return ParseInteger(text, value) && value >= LONG_MIN && value <= LONG_MAX;
}

G4bool IsDouble(const G4String& text) {
  std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // At least one mantissa digit on either side of the point: "5." and ".5" pass, while "." fails.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    // "1e" and "1e+" fail, because an exponent needs a digit.
    if (exponentDigits == 0) return false;
  }
  if (i != text.size()) return false;
  errno = 0;
  std::strtod(text.c_str(), nullptr);
  // A well-formed value outside the double range, such as "1e999", is rejected through ERANGE.
  return errno != ERANGE;
}

G4bool IsBool(const G4String& text) {
  const G4String v = G4StrUtil::to_upper_copy(text);
  return v == "Y" || v == "N" || v == "YES" || v == "NO" || v == "1" || v == "0" || v == "T" ||
         v == "F" || v == "TRUE" || v == "FALSE";
}

G4bool BoolValue(const G4String& text) {
  const G4String v = G4StrUtil::to_upper_copy(text);
  // Any text outside the true spellings, invalid text included, reads as false.
  return v == "Y" || v == "YES" || v == "1" || v == "T" || v == "TRUE";
}

}  // namespace detail
