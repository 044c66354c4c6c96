// Splits a string into tokens: each call returns the next run of characters that are not
// delimiters, skipping the delimiters before it, and an empty string at the end. The command
// system reads parameter lists with it.

#ifndef G4Tokenizer_hh
#define G4Tokenizer_hh

#include "G4String.hh"

class G4Tokenizer {
 public:
  explicit G4Tokenizer(const G4String& stn) : string2tokenize(stn) {}

  G4String operator()(const char* str = " \t\n", std::size_t l = 0);

 private:
  G4String string2tokenize;
  std::size_t actual = 0;
};

#endif
