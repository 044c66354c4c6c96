/*
 * Reports a problem with its origin, code, severity and text, then decides whether to abort. The
 * report goes to the exception handler registered with the state manager. If none is registered, a
 * banner is printed here, on G4cout for warnings and G4cerr otherwise. When the report asks for
 * abortion, the state manager must accept the Abort state before the streams are finalized and
 * std::abort is called; otherwise execution continues after a notice. The overloads taking a
 * description stream flatten it to text and forward to the C-string version.
 */
#include "G4Exception.hh"

#include <cstdlib>

#include "G4StateManager.hh"
#include "G4VExceptionHandler.hh"
#include "G4ios.hh"

namespace {
const char* const kErrorBannerStart =
    "\n-------- EEEE ------- G4Exception-START -------- EEEE -------\n";
const char* const kErrorBannerEnd =
    "\n-------- EEEE -------- G4Exception-END --------- EEEE -------\n";
const char* const kWarningBannerStart =
    "\n-------- WWWW ------- G4Exception-START -------- WWWW -------\n";
const char* const kWarningBannerEnd =
    "\n-------- WWWW -------- G4Exception-END --------- WWWW -------\n";

// Each non-warning severity gets its own line. JustWarning, and any value outside the enum, falls
// through to the warning line.
const char* SeverityLine(G4ExceptionSeverity severity) {
  switch (severity) {
    case FatalException:
      return "*** Fatal Exception ***";
    case FatalErrorInArgument:
      return "*** Fatal Error In Argument ***";
    case RunMustBeAborted:
      return "*** Run Must Be Aborted ***";
    case EventMustBeAborted:
      return "*** Event Must Be Aborted ***";
    case JustWarning:
      break;
  }
  return "*** This is just a warning message. ***";
}

// Reports an exception when no handler is registered; returns true when it is not a warning.
G4bool ReportWithoutHandler(const char* origin, const char* code, G4ExceptionSeverity severity,
                            const char* description) {
  const G4bool isWarning = severity == JustWarning;
  std::ostream& out = isWarning ? G4cout : G4cerr;
  out << (isWarning ? kWarningBannerStart : kErrorBannerStart)
      << "*** ExceptionHandler is not defined ***\n"
      << "*** G4Exception : " << code << "\n"
      << "      issued by : " << origin << "\n"
      << description << "\n"
      << SeverityLine(severity) << (isWarning ? kWarningBannerEnd : kErrorBannerEnd) << G4endl;
  // Without a handler, every severity except JustWarning requests abortion.
  return !isWarning;
}
}  // namespace

void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, const char* description) {
  // Null arguments become empty strings, so neither the handler nor the stream output ever
  // receives a null pointer.
  const char* origin = originOfException != nullptr ? originOfException : "";
  const char* code = exceptionCode != nullptr ? exceptionCode : "";
  const char* text = description != nullptr ? description : "";

  G4VExceptionHandler* handler = G4StateManager::GetStateManager()->GetExceptionHandler();
  const G4bool toBeAborted = handler != nullptr
                                 ? handler->Notify(origin, code, severity, text)
                                 : ReportWithoutHandler(origin, code, severity, text);
  if (!toBeAborted) return;

  // The state manager may refuse the Abort state. In that case execution goes on with the notice
  // below instead of terminating.
  if (G4StateManager::GetStateManager()->SetNewState(G4State_Abort)) {
    G4cerr << G4endl << "*** G4Exception: Aborting execution ***" << G4endl;
    // The output streams are finalized first, because std::abort skips normal exit cleanup.
    G4iosFinalization();
    std::abort();
  }
  G4cerr << G4endl << "*** G4Exception: Abortion suppressed ***" << G4endl
         << "*** No guarantee for further execution ***" << G4endl;
}

void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, G4ExceptionDescription& description) {
  // The text is held in a named string so its c_str pointer stays valid for the whole forwarded
  // call.
  const std::string text = description.str();
  G4Exception(originOfException, exceptionCode, severity, text.c_str());
}

void G4Exception(const char* originOfException, const char* exceptionCode,
                 G4ExceptionSeverity severity, G4ExceptionDescription& description,
                 const char* comments) {
  // The space and the comments are appended to the caller's own stream, so the description object
  // is modified.
  description << " " << (comments != nullptr ? comments : "");
  G4Exception(originOfException, exceptionCode, severity, description);
}
