/*
 * Sorts new tracks into an urgent stack, a waiting stack, a postponed stack and up to ten
 * additional waiting stacks, using the user stacking action's classification or a default one.
 * PopNextTrack serves the urgent stack last-in-first-out. When the urgent stack is empty, it moves
 * every waiting stage up one step and tells the action a new stage began. The stacks own their
 * tracks and trajectories: killing or clearing deletes them. PrepareNewEvent destroys what is left
 * of the last event and pushes the postponed tracks again.
 */
#include "G4StackManager.hh"

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4StackingMessenger.hh"
#include "G4Track.hh"
#include "G4UserStackingAction.hh"
#include "G4VTrajectory.hh"
#include "G4ios.hh"

G4StackManager::G4StackManager()
    : urgentStack(new G4TrackStack),
      waitingStack(new G4TrackStack),
      postponeStack(new G4TrackStack),
      theMessenger(new G4StackingMessenger(this)) {}

// The manager owns the stacking action given to SetUserStackingAction and deletes it here.
G4StackManager::~G4StackManager() {
  delete userStackingAction;
}

void G4StackManager::SetUserStackingAction(G4UserStackingAction* value) {
  userStackingAction = value;
  // Links the action back to this manager, so it can query and move the stacks.
  if (value != nullptr) value->SetStackManager(this);
}

G4ClassificationOfNewTrack G4StackManager::DefaultClassification(G4Track* aTrack) {
  // Only tracks marked fPostponeToNextEvent are postponed by default; all others go to the urgent
  // stack.
  return aTrack->GetTrackStatus() == fPostponeToNextEvent ? fPostpone : fUrgent;
}

G4TrackStack* G4StackManager::StackOf(G4ClassificationOfNewTrack classification) const {
  switch (classification) {
    case fUrgent:
      return urgentStack.get();
    case fWaiting:
      return waitingStack.get();
    case fPostpone:
      return postponeStack.get();
    default:
      break;
  }
  // Classifications other than the three named ones select an additional waiting stack by value
  // minus 10: 11 gives the first, 12 the second. Anything else, including a number above the
  // stacks created, gives null.
  const G4int extra = static_cast<G4int>(classification) - 10;
  if (extra >= 1 && extra <= static_cast<G4int>(additionalWaitingStacks.size())) {
    return additionalWaitingStacks[static_cast<std::size_t>(extra - 1)].get();
  }
  return nullptr;
}

G4int G4StackManager::PushOneTrack(G4Track* newTrack, G4VTrajectory* newTrajectory) {
  G4ClassificationOfNewTrack classification = DefaultClassification(newTrack);
  // A user classification replaces the default one entirely.
  if (userStackingAction != nullptr)
    classification = userStackingAction->ClassifyNewTrack(newTrack);
  if (classification == fKill) {
    if (verboseLevel > 1) {
      G4cout << "   ---> G4Track " << newTrack << " (trackID " << newTrack->GetTrackID()
             << ", parentID " << newTrack->GetParentID() << ") is not to be stored." << G4endl;
    }
    // The killed track and its trajectory are deleted here, so the caller must not use them after
    // this call.
    delete newTrack;
    delete newTrajectory;
    return GetNUrgentTrack();
  }
  G4TrackStack* stack = StackOf(classification);
  // A classification with no stack is warned about and stored as urgent, so the track is not lost.
  if (stack == nullptr) {
    G4ExceptionDescription message;
    message << "Classification " << classification << " of a new "
            << newTrack->GetDefinition()->GetParticleName()
            << " names no stack (too few additional waiting stacks?); it is made urgent.";
    G4Exception("G4StackManager::PushOneTrack()", "Event0051", JustWarning, message);
    stack = urgentStack.get();
  }
  stack->PushToStack(G4StackedTrack(newTrack, newTrajectory));
  stack->NoteSize();
  return GetNUrgentTrack();
}

G4Track* G4StackManager::PopNextTrack(G4VTrajectory** newTrajectory) {
  // Each pass promotes one stage. It loops while promotion leaves the urgent stack empty but
  // tracks still wait.
  while (GetNUrgentTrack() == 0) {
    if (verboseLevel > 1) {
      G4cout << "### " << GetNWaitingTrack() << " waiting tracks are re-classified to" << G4endl;
    }
    waitingStack->TransferTo(urgentStack.get());
    // Order matters: waiting empties into urgent before the first additional stack refills
    // waiting. With two additional stacks: waiting to urgent, first to waiting, second to first.
    for (std::size_t i = 0; i < additionalWaitingStacks.size(); ++i) {
      G4TrackStack* next = i == 0 ? waitingStack.get() : additionalWaitingStacks[i - 1].get();
      additionalWaitingStacks[i]->TransferTo(next);
    }
    if (userStackingAction != nullptr) userStackingAction->NewStage();
    if (verboseLevel > 1) {
      G4cout << "     " << GetNUrgentTrack() << " urgent tracks and " << GetNWaitingTrack()
             << " waiting tracks." << G4endl;
    }
    // Only postponed tracks, or none, remain, so null means the event has no more tracks to
    // process.
    if (GetNUrgentTrack() == 0 && GetNTotalTrack() - GetNPostponedTrack() == 0) return nullptr;
  }
  // The top entry is taken, so the track pushed last is processed first.
  const G4StackedTrack selected = urgentStack->PopFromStack();
  *newTrajectory = selected.GetTrajectory();
  if (verboseLevel > 2) {
    G4cout << "Selected G4StackedTrack : " << selected.GetTrack() << " with G4TrackID "
           << selected.GetTrack()->GetTrackID() << G4endl;
  }
  return selected.GetTrack();
}

void G4StackManager::ReClassify() {
  std::vector<G4StackedTrack> reclassified;
  // Only urgent tracks are pulled out and classified again; each may go to any stack or be
  // deleted.
  urgentStack->TransferTo(&reclassified);
  for (const G4StackedTrack& stacked : reclassified) {
    PushOneTrack(stacked.GetTrack(), stacked.GetTrajectory());
  }
}

G4int G4StackManager::PrepareNewEvent(G4Event*) {
  if (userStackingAction != nullptr) userStackingAction->PrepareNewEvent();
  // The action is told first; then tracks left in the urgent and waiting stacks from the last
  // event are destroyed.
  urgentStack->clearAndDestroy();
  waitingStack->clearAndDestroy();
  for (auto& stack : additionalWaitingStacks) stack->clearAndDestroy();
  // The count is taken before reclassification, so it includes postponed tracks the action then
  // kills.
  const auto passed = static_cast<G4int>(postponeStack->GetNTrack());
  if (passed == 0) return 0;
  std::vector<G4StackedTrack> postponed;
  postponeStack->TransferTo(&postponed);
  for (const G4StackedTrack& stacked : postponed) {
    G4Track* track = stacked.GetTrack();
    // A postponed track starts the new event afresh: no trajectory, first step again.
    delete stacked.GetTrajectory();
    // Marking the track fSuspend keeps the default classification from postponing it again, so it
    // goes to urgent unless the action decides otherwise.
    track->SetTrackStatus(fSuspend);
    PushOneTrack(track);
  }
  return passed;
}

// The postponed stack is kept, so its tracks still reach the next event.
void G4StackManager::clear() {
  urgentStack->clearAndDestroy();
  waitingStack->clearAndDestroy();
  for (auto& stack : additionalWaitingStacks) stack->clearAndDestroy();
}

// 0 is the waiting stack and 1 to n the additional ones; other values clear nothing.
void G4StackManager::ClearWaitingStack(G4int i) {
  if (i == 0) {
    waitingStack->clearAndDestroy();
  } else if (i > 0 && i <= static_cast<G4int>(additionalWaitingStacks.size())) {
    additionalWaitingStacks[static_cast<std::size_t>(i - 1)]->clearAndDestroy();
  }
}

G4int G4StackManager::GetNTotalTrack() const {
  std::size_t total =
      urgentStack->GetNTrack() + waitingStack->GetNTrack() + postponeStack->GetNTrack();
  for (const auto& stack : additionalWaitingStacks) total += stack->GetNTrack();
  // The total includes the postponed tracks.
  return static_cast<G4int>(total);
}

G4int G4StackManager::GetNWaitingTrack(G4int i) const {
  if (i == 0) return static_cast<G4int>(waitingStack->GetNTrack());
  if (i > 0 && i <= static_cast<G4int>(additionalWaitingStacks.size())) {
    return static_cast<G4int>(
        additionalWaitingStacks[static_cast<std::size_t>(i - 1)]->GetNTrack());
  }
  return 0;
}

void G4StackManager::SetNumberOfAdditionalWaitingStacks(G4int iAdd) {
  // Only grows, and never past ten: asking for 3 and then 2 keeps 3.
  while (static_cast<G4int>(additionalWaitingStacks.size()) < iAdd &&
         additionalWaitingStacks.size() < 10) {
    additionalWaitingStacks.push_back(std::make_unique<G4TrackStack>());
  }
}

void G4StackManager::TransferStackedTracks(G4ClassificationOfNewTrack origin,
                                           G4ClassificationOfNewTrack destination) {
  G4TrackStack* from = StackOf(origin);
  // An origin without a stack, or a move onto itself, does nothing.
  if (from == nullptr || origin == destination) return;
  if (destination == fKill) {
    from->clearAndDestroy();
    return;
  }
  // If the destination names no stack, the tracks stay where they are.
  if (G4TrackStack* to = StackOf(destination)) from->TransferTo(to);
}

void G4StackManager::TransferOneStackedTrack(G4ClassificationOfNewTrack origin,
                                             G4ClassificationOfNewTrack destination) {
  G4TrackStack* from = StackOf(origin);
  if (from == nullptr || from->empty() || origin == destination) return;
  const G4StackedTrack stacked = from->PopFromStack();
  if (destination == fKill) {
    delete stacked.GetTrack();
    delete stacked.GetTrajectory();
    return;
  }
  G4TrackStack* to = StackOf(destination);
  // If the destination names no stack, the popped entry goes back on top of its origin, so nothing
  // changes.
  if (to == nullptr) to = from;
  to->PushToStack(stacked);
}
