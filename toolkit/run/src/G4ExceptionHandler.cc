/*
 * Turns a G4Exception report into console output and a verdict. Notify prints the message and
 * returns true only for the two fatal severities. It aborts the run or the event through the run
 * manager only when the application state shows one is in progress. DumpTrackInfo adds the track
 * being processed, and only during event processing.
 */
#include "G4ExceptionHandler.hh"

#include <sstream>

#include "G4EventManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4RunManager.hh"
#include "G4StateManager.hh"
#include "G4SteppingManager.hh"
#include "G4Track.hh"
#include "G4TrackingManager.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

namespace {

// Each banner starts with a newline, so it stands apart from whatever output came before it.
const char* const kErrorStart = "\n-------- EEEE ------- G4Exception-START -------- EEEE -------\n";
const char* const kErrorEnd = "\n-------- EEEE -------- G4Exception-END --------- EEEE -------\n";
const char* const kWarningStart =
    "\n-------- WWWW ------- G4Exception-START -------- WWWW -------\n";
const char* const kWarningEnd = "\n-------- WWWW -------- G4Exception-END --------- WWWW -------\n";

}  // namespace

// A fatal severity returns true and so asks G4Exception to abort. Every other case returns false
// and the program goes on. For RunMustBeAborted outside GeomClosed or EventProc, and for
// EventMustBeAborted outside EventProc, nothing is printed at all.
G4bool G4ExceptionHandler::Notify(const char* originOfException, const char* exceptionCode,
                                  G4ExceptionSeverity severity, const char* description) {
  std::ostringstream message;
  message << "*** G4Exception : " << exceptionCode << G4endl
          << "      issued by : " << originOfException << G4endl << description << G4endl;
  // The state is read once, before the switch, so every case decides with the same state.
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  G4RunManager* runManager = G4RunManager::GetRunManager();
  switch (severity) {
    case FatalException:
    case FatalErrorInArgument:
      G4cerr << kErrorStart << message.str()
             << (severity == FatalException ? "*** Fatal Exception *** core dump ***"
                                            : "*** Fatal Error In Argument *** core dump ***")
             << G4endl;
      // This prints anything only during event processing, so a fatal error in Init shows just the
      // message.
      DumpTrackInfo();
      G4cerr << kErrorEnd << G4endl;
      return true;
    case RunMustBeAborted:
      if (state == G4State_GeomClosed || state == G4State_EventProc) {
        G4cerr << kErrorStart << message.str() << "*** Run Must Be Aborted ***" << G4endl;
        DumpTrackInfo();
        G4cerr << kErrorEnd << G4endl;
        // Passing false asks for a hard abort, which also stops the event being processed.
        if (runManager != nullptr) runManager->AbortRun(false);
      }
      return false;
    case EventMustBeAborted:
      if (state == G4State_EventProc) {
        G4cerr << kErrorStart << message.str() << "*** Event Must Be Aborted ***" << G4endl;
        DumpTrackInfo();
        G4cerr << kErrorEnd << G4endl;
        // Only the current event is aborted; the event loop goes on with the next event.
        if (runManager != nullptr) runManager->AbortEvent();
      }
      return false;
    case JustWarning:
      // This falls through to the warning banner below the switch, which goes to G4cout instead of
      // G4cerr.
      break;
  }
  G4cout << kWarningStart << message.str() << "*** This is just a warning message. ***"
         << kWarningEnd << G4endl;
  return false;
}

// Returns silently outside EventProc, or when there is no event manager or no current track. It
// prints the track's IDs, particle, creator, volume, kinetic energy and position.
void G4ExceptionHandler::DumpTrackInfo() {
  if (G4StateManager::GetStateManager()->GetCurrentState() != G4State_EventProc) return;
  G4EventManager* eventManager = G4EventManager::GetEventManager();
  if (eventManager == nullptr) return;
  const G4Track* track = eventManager->GetTrackingManager()->GetTrack();
  if (track == nullptr) return;
  G4cerr << "G4Track (" << track << ") - track ID = " << track->GetTrackID()
         << ", parent ID = " << track->GetParentID() << G4endl
         << " Particle type : " << track->GetDefinition()->GetParticleName();
  // Primaries have no creator process, so a null creator is printed as none (primary).
  const G4VProcess* creator = track->GetCreatorProcess();
  G4cerr << " - creator process : "
         << (creator != nullptr ? creator->GetProcessName() : G4String("none (primary)"));
  // The volume can be null, for example once a track has left the world, so that line is left out.
  if (const G4VPhysicalVolume* volume = track->GetVolume()) {
    G4cerr << G4endl << " Current volume : " << volume->GetName();
  }
  G4cerr << G4endl << " Kinetic energy : " << G4BestUnit(track->GetKineticEnergy(), "Energy")
         << " - Position : " << G4BestUnit(track->GetPosition(), "Length") << G4endl;
}
