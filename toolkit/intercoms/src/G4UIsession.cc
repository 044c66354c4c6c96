/*
 * Base session output: each forwarded text goes straight to std::cout or std::cerr, is flushed,
 * and 0 is returned.
 */
#include "G4UIsession.hh"

#include <iostream>

G4int G4UIsession::ReceiveG4cout(const G4String& coutString) {
  std::cout << coutString << std::flush;
  return 0;
}

G4int G4UIsession::ReceiveG4cerr(const G4String& cerrString) {
  std::cerr << cerrString << std::flush;
  return 0;
}
