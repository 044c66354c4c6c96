/*
 * Prints progress lines of the form "--> Event n of N", adding the rate and the remaining time
 * once events are done; Start must be called first, because Report measures from the clock reading
 * Start takes.
 */
#include "ProgressMeter.hh"

#include <iomanip>
#include <sstream>

#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"
#include "G4ios.hh"

void ProgressMeter::Start(G4int events) {
  fEvents = events;
  fStart = std::chrono::steady_clock::now();
}

void ProgressMeter::Report(G4int eventID) const {
  const std::chrono::duration<G4double> elapsed = std::chrono::steady_clock::now() - fStart;
  G4cout << Line(eventID, fEvents, elapsed.count()) << G4endl;
}

G4String ProgressMeter::Line(G4int eventID, G4int events, G4double elapsedSeconds) {
  std::ostringstream line;
  line << "--> Event " << eventID << " of " << events;
  // With 1000 events and event 100 reached after 20 s, the rate is 5 events/s and 900 / 5 = 180 s
  // remain.
  if (eventID > 0 && elapsedSeconds > 0.) {
    const G4double rate = eventID / elapsedSeconds;
    std::ostringstream left;
    left.precision(3);
    left << G4BestUnit((events - eventID) / rate * second, "Time");
    line << ": " << std::fixed << std::setprecision(1) << rate << " events/s, about "
         << G4StrUtil::rstrip_copy(left.str()) << " left";
  }
  return line.str();
}
