// The stack manager with a user's classification: urgent tracks first (last in, first out),
// waiting tracks in the next stage, killed tracks deleted at once, postponed tracks kept for
// the next event.

#include <gtest/gtest.h>

#include <vector>

#include "G4ChargedGeantino.hh"
#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4Geantino.hh"
#include "G4Positron.hh"
#include "G4StackManager.hh"
#include "G4Track.hh"
#include "G4UserStackingAction.hh"
#include "G4VUserTrackInformation.hh"

namespace {

int deletedTracks = 0;

// Counts the deletions of the tracks that carry it.
class DeletionCounter : public G4VUserTrackInformation {
 public:
  ~DeletionCounter() override { ++deletedTracks; }
};

// geantino: urgent; charged geantino: waiting; e-: kill; e+: postpone.
class ByParticle : public G4UserStackingAction {
 public:
  G4ClassificationOfNewTrack ClassifyNewTrack(const G4Track* track) override {
    const G4ParticleDefinition* particle = track->GetDefinition();
    if (particle == G4Geantino::Definition()) return fUrgent;
    if (particle == G4ChargedGeantino::Definition()) return fWaiting;
    if (particle == G4Electron::Definition()) return fKill;
    return fPostpone;
  }
  void NewStage() override { ++stages; }
  int stages = 0;
};

G4Track* NewTrack(G4ParticleDefinition* particle, int id) {
  auto* track =
      new G4Track(new G4DynamicParticle(particle, G4ThreeVector(0, 0, 1), 1.), 0., G4ThreeVector());
  track->SetTrackID(id);
  track->SetUserInformation(new DeletionCounter);
  return track;
}

std::vector<int> PopAll(G4StackManager& stacks) {
  std::vector<int> ids;
  G4VTrajectory* trajectory = nullptr;
  while (G4Track* track = stacks.PopNextTrack(&trajectory)) {
    ids.push_back(track->GetTrackID());
    delete track;
  }
  return ids;
}

TEST(StackManager, ClassifiesUrgentWaitingKillAndPostpone) {
  G4StackManager stacks;
  auto* action = new ByParticle;
  stacks.SetUserStackingAction(action);
  deletedTracks = 0;
  stacks.PushOneTrack(NewTrack(G4Geantino::Definition(), 1));
  stacks.PushOneTrack(NewTrack(G4ChargedGeantino::Definition(), 2));
  stacks.PushOneTrack(NewTrack(G4Electron::Definition(), 3));
  stacks.PushOneTrack(NewTrack(G4Geantino::Definition(), 4));
  stacks.PushOneTrack(NewTrack(G4ChargedGeantino::Definition(), 5));
  stacks.PushOneTrack(NewTrack(G4Positron::Definition(), 6));

  EXPECT_EQ(deletedTracks, 1);  // the electron, at once
  EXPECT_EQ(stacks.GetNUrgentTrack(), 2);
  EXPECT_EQ(stacks.GetNWaitingTrack(), 2);
  EXPECT_EQ(stacks.GetNPostponedTrack(), 1);
  EXPECT_EQ(stacks.GetNTotalTrack(), 5);

  // Urgent tracks last in first out, then a new stage with the waiting ones; the postponed
  // track waits for the next event.
  EXPECT_EQ(PopAll(stacks), (std::vector<int>{4, 1, 5, 2}));
  // A stage starts each time the urgent stack runs dry, the last time with nothing left.
  EXPECT_EQ(action->stages, 2);
  EXPECT_EQ(stacks.GetNPostponedTrack(), 1);

  // At the next event the postponed track is classified again (and postponed again).
  EXPECT_EQ(stacks.PrepareNewEvent(), 1);
  EXPECT_EQ(stacks.GetNPostponedTrack(), 1);
  stacks.ClearPostponeStack();
  EXPECT_EQ(deletedTracks, 6);
}

TEST(StackManager, WithoutUserActionEveryTrackIsUrgent) {
  G4StackManager stacks;
  stacks.PushOneTrack(NewTrack(G4Electron::Definition(), 1));
  stacks.PushOneTrack(NewTrack(G4ChargedGeantino::Definition(), 2));
  EXPECT_EQ(stacks.GetNUrgentTrack(), 2);
  EXPECT_EQ(PopAll(stacks), (std::vector<int>{2, 1}));
}

}  // namespace
