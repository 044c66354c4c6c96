// SlabEventAction: opens and closes each event of the SlabRecorder.
#ifndef SlabEventAction_hh
#define SlabEventAction_hh

#include "G4UserEventAction.hh"

class SlabRecorder;

class SlabEventAction : public G4UserEventAction {
 public:
  explicit SlabEventAction(SlabRecorder* recorder) : fRecorder(recorder) {}
  void BeginOfEventAction(const G4Event*) override;
  void EndOfEventAction(const G4Event*) override;

 private:
  SlabRecorder* fRecorder;
};

#endif
