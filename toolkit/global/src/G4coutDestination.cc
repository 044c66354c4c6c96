/*
 * Default sink for console messages. The underscored entry points copy the message and pass it
 * through that channel's transformers in order, each of which may edit or drop it. A surviving
 * message goes to ReceiveG4cout or ReceiveG4cerr, which write to the standard stream and flush; a
 * dropped one returns 0.
 */
#include "G4coutDestination.hh"

#include <iostream>

namespace {
// Runs msg through the transformers; returns false when one of them drops it.
G4bool Transform(const std::vector<G4coutDestination::Transformer>& transformers, G4String& msg) {
  for (const auto& transform : transformers) {
    if (!transform(msg)) return false;
  }
  return true;
}
}  // namespace

void G4coutDestination::ResetTransformers() {
  transformersCout.clear();
  transformersCerr.clear();
}

G4int G4coutDestination::ReceiveG4cout(const G4String& msg) {
  std::cout << msg << std::flush;
  return 0;
}

G4int G4coutDestination::ReceiveG4cerr(const G4String& msg) {
  std::cerr << msg << std::flush;
  return 0;
}

G4int G4coutDestination::ReceiveG4cout_(const G4String& msg) {
  // Copied because the transformers take the text by non-const reference and may rewrite it.
  G4String message(msg);
  return Transform(transformersCout, message) ? ReceiveG4cout(message) : 0;
}

G4int G4coutDestination::ReceiveG4cerr_(const G4String& msg) {
  G4String message(msg);
  return Transform(transformersCerr, message) ? ReceiveG4cerr(message) : 0;
}
