/*
 * Works a vector of stacked entries as a last-in-first-out stack: transfers append to the
 * destination and empty the source, and clearAndDestroy deletes the tracks and trajectories the
 * entries own.
 */
#include "G4TrackStack.hh"

#include "G4Track.hh"
#include "G4VTrajectory.hh"

G4StackedTrack G4TrackStack::PopFromStack() {
  // Popping an empty stack gives a default-built entry instead of failing.
  if (empty()) return {};
  G4StackedTrack top = back();
  pop_back();
  return top;
}

void G4TrackStack::TransferTo(G4TrackStack* aStack) {
  // Moved entries go on top of the destination in their old order, so the source's top comes out
  // first.
  aStack->insert(aStack->end(), begin(), end());
  aStack->NoteSize();
  clear();
}

void G4TrackStack::TransferTo(std::vector<G4StackedTrack>* aStack) {
  aStack->insert(aStack->end(), begin(), end());
  clear();
}

void G4TrackStack::clearAndDestroy() {
  for (const G4StackedTrack& stacked : *this) {
    delete stacked.GetTrack();
    delete stacked.GetTrajectory();
  }
  clear();
}
