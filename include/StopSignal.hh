// StopSignal: a clean stop on Ctrl-C (SIGINT) or SIGTERM during a run. While caught, the first
// such signal is only noted; the event action then ends the run after the current event, the run
// action writes a complete output file, and Release() hands the signal back to the system, which
// ends the program with the signal's usual status. A second signal ends the program at once.

#ifndef StopSignal_hh
#define StopSignal_hh

class StopSignal {
 public:
  // Installs the handlers, forgetting any earlier signal.
  static void Catch();
  // The signal received since Catch(), or 0.
  static int Received();
  // Restores the earlier handlers; when a signal was received, raises it again.
  static void Release();
};

#endif
