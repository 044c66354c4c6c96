// StackingAction: secondary neutrinos (the electron, muon and tau neutrinos and antineutrinos)
// are discarded at birth, since nothing in the experiment can see them; every other track, and a
// primary neutrino, is tracked at once.

#ifndef StackingAction_hh
#define StackingAction_hh

#include "G4UserStackingAction.hh"

class StackingAction : public G4UserStackingAction {
 public:
  StackingAction() = default;
  ~StackingAction() override = default;

  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override;
  void NewStage() override {}
  void PrepareNewEvent() override {}
};

#endif
