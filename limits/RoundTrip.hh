// RoundTrip: the text form of a double that reads back to the same double (the shortest such
// form, as std::to_chars gives it), used for every value the limit calculator prints so that its
// tables can be compared and plotted downstream without loss.
#ifndef ROUNDTRIP_HH
#define ROUNDTRIP_HH

#include <charconv>
#include <string>

inline std::string RoundTrip(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

#endif
