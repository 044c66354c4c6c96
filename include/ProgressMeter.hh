// ProgressMeter: the progress line of a run: the number of the event starting, of how many,
// the rate of events so far (wall-clock) and the time left at that rate.

#ifndef ProgressMeter_hh
#define ProgressMeter_hh

#include <chrono>

#include "G4String.hh"
#include "G4Types.hh"

class ProgressMeter {
 public:
  // At the start of a run of `events` events.
  void Start(G4int events);
  // Writes the line for the event starting now.
  void Report(G4int eventID) const;

  // "--> Event 2000 of 10000: 500.0 events/s, about 16 s left"; the first event, before any rate
  // is known, gives "--> Event 0 of 10000".
  static G4String Line(G4int eventID, G4int events, G4double elapsedSeconds);

 private:
  std::chrono::steady_clock::time_point fStart;
  G4int fEvents = 0;
};

#endif
