// G4UserStackingAction: the user's say on new tracks: ClassifyNewTrack puts each track in the
// urgent or a waiting stack, postpones it to the next event or kills it; NewStage is called
// when the urgent stack is empty and the waiting tracks move up; PrepareNewEvent before each
// event.
#ifndef G4UserStackingAction_hh
#define G4UserStackingAction_hh

#include "G4ClassificationOfNewTrack.hh"

class G4StackManager;
class G4Track;

class G4UserStackingAction {
 public:
  G4UserStackingAction() = default;
  virtual ~G4UserStackingAction() = default;
  G4UserStackingAction(const G4UserStackingAction&) = delete;
  G4UserStackingAction& operator=(const G4UserStackingAction&) = delete;

  void SetStackManager(G4StackManager* value) { stackManager = value; }

  virtual G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track*) { return fUrgent; }
  virtual void NewStage() {}
  virtual void PrepareNewEvent() {}

 protected:
  G4StackManager* stackManager = nullptr;
};

#endif
