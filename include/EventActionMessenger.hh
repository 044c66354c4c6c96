// EventActionMessenger: three commands in "/event/" that steer the event action: which stored
// trajectories to draw ("/event/drawTracks"), how often to print the progress line
// ("/event/printModulo") and which events to list step by step ("/event/debugEvent").

#ifndef EventActionMessenger_hh
#define EventActionMessenger_hh

#include "G4UImessenger.hh"

class EventAction;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;

class EventActionMessenger : public G4UImessenger {
 public:
  explicit EventActionMessenger(EventAction* eventAction);
  ~EventActionMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  EventAction* fEventAction;
  G4UIcmdWithAString* fDrawCmd;
  G4UIcmdWithAnInteger* fPrintCmd;
  G4UIcmdWithAnInteger* fDebugCmd;
};

#endif
