// G4TrackStack: a last-in, first-out stack of tracks with their trajectories.
#ifndef G4TrackStack_hh
#define G4TrackStack_hh

#include <algorithm>
#include <vector>

#include "G4StackedTrack.hh"
#include "globals.hh"

class G4TrackStack : public std::vector<G4StackedTrack> {
 public:
  G4TrackStack() { reserve(256); }
  explicit G4TrackStack(std::size_t n) { reserve(n); }
  ~G4TrackStack() { clearAndDestroy(); }
  G4TrackStack(const G4TrackStack&) = delete;
  G4TrackStack& operator=(const G4TrackStack&) = delete;

  void PushToStack(const G4StackedTrack& aStackedTrack) { push_back(aStackedTrack); }
  G4StackedTrack PopFromStack();
  // Moves every track onto the other stack, keeping their order.
  void TransferTo(G4TrackStack* aStack);
  void TransferTo(std::vector<G4StackedTrack>* aStack);
  // Deletes the tracks and trajectories held.
  void clearAndDestroy();

  std::size_t GetNTrack() const { return size(); }
  std::size_t GetMaxNTrack() const { return maxNTracks; }

 private:
  std::size_t maxNTracks = 0;

  friend class G4StackManager;
  void NoteSize() { maxNTracks = std::max(maxNTracks, size()); }
};

#endif
