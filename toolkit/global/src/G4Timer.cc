/*
 * Times the interval between Start() and Stop() as wall-clock seconds from steady_clock and as
 * user and system CPU seconds from POSIX times(), and formats the current local date. Start()
 * clears the valid flag and Stop() sets it, so the printed form shows asterisks until a Start/Stop
 * pair has finished.
 */
#include "G4Timer.hh"

#include <unistd.h>

#include <ctime>
#include <ostream>

namespace {
G4double ClockTicksToSeconds(clock_t ticks) {
  // times() counts clock ticks, and _SC_CLK_TCK gives ticks per second: 250 ticks at 100 per
  // second is 2.5 s.
  return static_cast<G4double>(ticks) / static_cast<G4double>(sysconf(_SC_CLK_TCK));
}
}  // namespace

void G4Timer::Start() {
  fValidTimes = false;
  times(&fStartTimes);
  fStartRealTime = std::chrono::steady_clock::now();
}

void G4Timer::Stop() {
  times(&fEndTimes);
  fEndRealTime = std::chrono::steady_clock::now();
  fValidTimes = true;
}

G4double G4Timer::GetRealElapsed() const {
  return std::chrono::duration<G4double>(fEndRealTime - fStartRealTime).count();
}

G4double G4Timer::GetSystemElapsed() const {
  return ClockTicksToSeconds(fEndTimes.tms_stime - fStartTimes.tms_stime);
}

G4double G4Timer::GetUserElapsed() const {
  return ClockTicksToSeconds(fEndTimes.tms_utime - fStartTimes.tms_utime);
}

G4String G4Timer::GetClockTime() {
  const std::time_t now = std::time(nullptr);
  char text[64] = {};
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", std::localtime(&now));
  return text;
}

std::ostream& operator<<(std::ostream& os, const G4Timer& t) {
  if (!t.IsValid()) return os << "User=****s Real=****s Sys=****s";
  return os << "User=" << t.GetUserElapsed() << "s Real=" << t.GetRealElapsed()
            << "s Sys=" << t.GetSystemElapsed() << "s";
}
