// G4UserEventAction: the user's hooks at the start and the end of each event (after the
// primaries are generated, and after the last track, with the hit collections filled).
#ifndef G4UserEventAction_hh
#define G4UserEventAction_hh

class G4Event;
class G4EventManager;

class G4UserEventAction {
 public:
  G4UserEventAction() = default;
  virtual ~G4UserEventAction() = default;
  G4UserEventAction(const G4UserEventAction&) = delete;
  G4UserEventAction& operator=(const G4UserEventAction&) = delete;

  virtual void SetEventManager(G4EventManager* value) { fpEventManager = value; }
  virtual void BeginOfEventAction(const G4Event*) {}
  virtual void EndOfEventAction(const G4Event*) {}

 protected:
  G4EventManager* fpEventManager = nullptr;
};

#endif
