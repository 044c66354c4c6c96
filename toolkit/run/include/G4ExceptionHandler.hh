// G4ExceptionHandler: the run manager's handler of G4Exception. It prints the exception in
// Geant4's banner; a fatal exception ends the program (abort), an exception of severity
// RunMustBeAborted aborts the run in progress and EventMustBeAborted the event in progress;
// warnings only print.
#ifndef G4ExceptionHandler_hh
#define G4ExceptionHandler_hh

#include "G4VExceptionHandler.hh"

class G4ExceptionHandler : public G4VExceptionHandler {
 public:
  G4ExceptionHandler() = default;
  ~G4ExceptionHandler() override = default;
  G4ExceptionHandler(const G4ExceptionHandler&) = delete;
  G4ExceptionHandler& operator=(const G4ExceptionHandler&) = delete;

  G4bool Notify(const char* originOfException, const char* exceptionCode,
                G4ExceptionSeverity severity, const char* description) override;

 private:
  // The track being stepped when the exception came, if any.
  void DumpTrackInfo();
};

#endif
