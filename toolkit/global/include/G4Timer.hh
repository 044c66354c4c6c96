// A stopwatch for run summaries: the real (wall-clock), user and system time between Start()
// and Stop(), in seconds, from std::chrono and the process times of POSIX times(). Printed as
// "User=1.2s Real=1.3s Sys=0.01s".

#ifndef G4Timer_hh
#define G4Timer_hh

#include <sys/times.h>

#include <chrono>
#include <iosfwd>

#include "G4String.hh"
#include "G4Types.hh"

class G4Timer {
 public:
  void Start();
  void Stop();
  // True once the timer has been started and stopped.
  G4bool IsValid() const { return fValidTimes; }
  G4double GetRealElapsed() const;
  G4double GetSystemElapsed() const;
  G4double GetUserElapsed() const;
  // The current calendar time as text ("Wed Dec 16 10:12:03 2026").
  static G4String GetClockTime();

 private:
  G4bool fValidTimes = false;
  std::chrono::steady_clock::time_point fStartRealTime;
  std::chrono::steady_clock::time_point fEndRealTime;
  tms fStartTimes{};
  tms fEndTimes{};
};

std::ostream& operator<<(std::ostream& os, const G4Timer& t);

#endif
