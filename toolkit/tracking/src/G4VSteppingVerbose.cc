/*
 * Keeps one process-wide stepping-verbose instance and, on request, copies the stepping manager's
 * current track, step and step status into it. Constructing a second instance while one is
 * registered is a fatal exception. Destruction unregisters the object only if it is the current
 * one.
 */
#include "G4VSteppingVerbose.hh"

#include "G4Exception.hh"
#include "G4SteppingManager.hh"

G4int G4VSteppingVerbose::Silent = 0;
G4int G4VSteppingVerbose::SilentStepInfo = 0;
G4int G4VSteppingVerbose::verboseLevel = 0;

namespace {

G4VSteppingVerbose*& Instance() {
  static G4VSteppingVerbose* instance = nullptr;
  return instance;
}

}  // namespace

G4VSteppingVerbose::G4VSteppingVerbose() {
  if (Instance() != nullptr) {
    G4Exception("G4VSteppingVerbose::G4VSteppingVerbose()", "Tracking0014", FatalException,
                "A stepping verbose already exists; only one can be installed.");
  }
  Instance() = this;
}

G4VSteppingVerbose::~G4VSteppingVerbose() {
  if (Instance() == this) Instance() = nullptr;
}

// Replaces the registered instance directly, without the constructor's check for an existing one.
void G4VSteppingVerbose::SetInstance(G4VSteppingVerbose* anInstance) {
  Instance() = anInstance;
}

G4VSteppingVerbose* G4VSteppingVerbose::GetInstance() {
  return Instance();
}

void G4VSteppingVerbose::SetManager(G4SteppingManager* fMan) {
  fManager = fMan;
}

// SetManager must be called first, because the manager is dereferenced here.
void G4VSteppingVerbose::CopyState() {
  fTrack = fManager->GetfTrack();
  fStep = fManager->GetfStep();
  fStepStatus = fManager->GetfStepStatus();
}
