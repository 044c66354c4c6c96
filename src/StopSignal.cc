#include "StopSignal.hh"

#include <csignal>

#include "G4ios.hh"

namespace {

volatile std::sig_atomic_t gReceived = 0;
struct sigaction gPreviousInterrupt {};
struct sigaction gPreviousTerminate {};
bool gCaught = false;

extern "C" void NoteSignal(int signal) {
  gReceived = signal;
}

}  // namespace

void StopSignal::Catch() {
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // The handler is reset to the default when it runs, so a second signal stops the program.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, &gPreviousInterrupt);
  sigaction(SIGTERM, &action, &gPreviousTerminate);
  // A signal the program was started to ignore (nohup, a background job) stays ignored.
  if (gPreviousInterrupt.sa_handler == SIG_IGN) {
    sigaction(SIGINT, &gPreviousInterrupt, nullptr);
  }
  if (gPreviousTerminate.sa_handler == SIG_IGN) {
    sigaction(SIGTERM, &gPreviousTerminate, nullptr);
  }
  gCaught = true;
}

int StopSignal::Received() {
  return gReceived;
}

void StopSignal::Release() {
  if (!gCaught) {
    return;
  }
  sigaction(SIGINT, &gPreviousInterrupt, nullptr);
  sigaction(SIGTERM, &gPreviousTerminate, nullptr);
  gCaught = false;
  const int received = gReceived;
  gReceived = 0;
  if (received != 0) {
    G4cout.flush();
    G4cerr.flush();
    std::raise(received);
  }
}
