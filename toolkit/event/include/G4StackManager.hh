// G4StackManager: the stacks of tracks waiting to be tracked in the current event: urgent
// (tracked now, last in first out), waiting (tracked when the urgent stack is empty, which
// starts a new stage), additional waiting stacks, and postponed (to the next event). Each new
// track is classified by the user's stacking action, or urgent by default; killed tracks are
// deleted at once.
#ifndef G4StackManager_hh
#define G4StackManager_hh

#include <memory>
#include <vector>

#include "G4ClassificationOfNewTrack.hh"
#include "G4TrackStack.hh"
#include "globals.hh"

class G4Event;
class G4StackingMessenger;
class G4Track;
class G4UserStackingAction;
class G4VTrajectory;

class G4StackManager {
 public:
  G4StackManager();
  ~G4StackManager();
  G4StackManager(const G4StackManager&) = delete;
  G4StackManager& operator=(const G4StackManager&) = delete;

  // Classifies and stacks the track; returns the number of urgent and waiting tracks.
  G4int PushOneTrack(G4Track* newTrack, G4VTrajectory* newTrajectory = nullptr);
  // The next urgent track (null when all stacks are empty); starts new stages as needed.
  G4Track* PopNextTrack(G4VTrajectory** newTrajectory);
  // Empties the stacks for a new event and re-classifies the postponed tracks; returns their
  // number.
  G4int PrepareNewEvent(G4Event* currentEvent = nullptr);
  // Classifies the urgent tracks again (for a stacking action that changed its mind).
  void ReClassify();
  void clear();
  void ClearUrgentStack() { urgentStack->clearAndDestroy(); }
  void ClearWaitingStack(G4int i = 0);
  void ClearPostponeStack() { postponeStack->clearAndDestroy(); }

  G4int GetNTotalTrack() const;
  G4int GetNUrgentTrack() const { return static_cast<G4int>(urgentStack->GetNTrack()); }
  G4int GetNWaitingTrack(G4int i = 0) const;
  G4int GetNPostponedTrack() const { return static_cast<G4int>(postponeStack->GetNTrack()); }

  void SetVerboseLevel(G4int const value) { verboseLevel = value; }
  void SetUserStackingAction(G4UserStackingAction* value);
  void SetNumberOfAdditionalWaitingStacks(G4int iAdd);
  void TransferStackedTracks(G4ClassificationOfNewTrack origin,
                             G4ClassificationOfNewTrack destination);
  void TransferOneStackedTrack(G4ClassificationOfNewTrack origin,
                               G4ClassificationOfNewTrack destination);

 private:
  G4TrackStack* StackOf(G4ClassificationOfNewTrack classification) const;
  G4ClassificationOfNewTrack DefaultClassification(G4Track* aTrack);

  G4UserStackingAction* userStackingAction = nullptr;
  G4int verboseLevel = 0;
  std::unique_ptr<G4TrackStack> urgentStack;
  std::unique_ptr<G4TrackStack> waitingStack;
  std::unique_ptr<G4TrackStack> postponeStack;
  std::vector<std::unique_ptr<G4TrackStack>> additionalWaitingStacks;
  std::unique_ptr<G4StackingMessenger> theMessenger;
};

#endif
