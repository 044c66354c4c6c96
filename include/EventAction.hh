// EventAction: opens and closes each event's record. At the start it clears the tree variables
// and the truth recording; at the end it writes one "hits" row per hit segment of every hit
// collection, lets the truth recording finish, and fills one "tree" entry. It also prints the
// progress line every n-th event, lists the steps of the events chosen for debugging, draws the
// chosen class of stored trajectories, and ends the run after the current event when Ctrl-C or
// SIGTERM arrived.

#ifndef EventAction_hh
#define EventAction_hh

#include <vector>

#include "G4String.hh"
#include "G4UserEventAction.hh"
#include "ProgressMeter.hh"

class EventActionMessenger;
class G4VTrajectory;
class RunAction;
class SteppingAction;

class EventAction : public G4UserEventAction {
 public:
  EventAction(RunAction* runAction, SteppingAction* steppingAction);
  ~EventAction() override;

  void BeginOfEventAction(const G4Event* event) override;
  void EndOfEventAction(const G4Event* event) override;

  // "none", "neutral", "charged", "charged+n" (charged and neutrons) or "all".
  void SetDrawFlag(const G4String& flag) { fDrawFlag = flag; }
  const G4String& GetDrawFlag() const { return fDrawFlag; }
  // Every n-th event prints the progress line; 0 prints none.
  void SetPrintModulo(G4int modulo) { fPrintModulo = modulo; }
  G4int GetPrintModulo() const { return fPrintModulo; }
  // The event number (in every run) whose steps are listed; a number given twice is kept twice.
  void AddDebugEvent(G4int eventID) { fDebugEvents.push_back(eventID); }
  const std::vector<G4int>& GetDebugEvents() const { return fDebugEvents; }
  G4int GetDebugCount() const { return static_cast<G4int>(fDebugEvents.size()); }

  // Whether the draw flag selects the trajectory.
  static G4bool IsDrawn(const G4String& flag, const G4VTrajectory& trajectory);

 private:
  G4bool IsDebugged(G4int eventID) const;
  void WriteHits(const G4Event& event);
  void DrawTrajectories(const G4Event& event) const;

  EventActionMessenger* fMessenger;
  RunAction* fRunAction;
  SteppingAction* fSteppingAction;
  G4int fPrintModulo = 0;
  G4String fDrawFlag = "all";
  std::vector<G4int> fDebugEvents;
  ProgressMeter fProgress;
  // The tracking verbosity to restore after a debugged event.
  G4int fSavedVerbosity = 0;
};

#endif
