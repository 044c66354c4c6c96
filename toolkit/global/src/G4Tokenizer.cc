/*
 * Each call returns the next token of string2tokenize, skipping runs of delimiter characters and
 * moving actual past the delimiter that ended the token; an empty result means no tokens remain.
 */
#include "G4Tokenizer.hh"

#include <cstring>
#include <string_view>

G4String G4Tokenizer::operator()(const char* str, std::size_t l) {
  const std::string_view delimiters(str, l == 0 ? std::strlen(str) : l);
  const std::size_t begin = string2tokenize.find_first_not_of(delimiters, actual);
  if (begin == G4String::npos) {
    actual = string2tokenize.size();
    return G4String();
  }
  std::size_t end = string2tokenize.find_first_of(delimiters, begin);
  if (end == G4String::npos) end = string2tokenize.size();
  actual = end < string2tokenize.size() ? end + 1 : end;
  return string2tokenize.substr(begin, end - begin);
}
