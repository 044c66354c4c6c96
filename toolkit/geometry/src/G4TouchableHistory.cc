/*
 * Wraps a copy of a navigation history so callers can ask about any volume on the path from the
 * world down to the current one. Depth 0 is the deepest level. CacheTopLevel caches the global
 * translation and rotation of the deepest level whenever the history changes. Other depths are
 * computed on request into mutable scratch fields, which the next such call overwrites. The
 * allocator pointer for this type is a function-local static that starts null.
 */
#include "G4TouchableHistory.hh"

#include "G4LogicalVolume.hh"

G4Allocator<G4TouchableHistory>*& aTouchableHistoryAllocator() {
  static G4Allocator<G4TouchableHistory>* allocator = nullptr;
  return allocator;
}

G4TouchableHistory::G4TouchableHistory() {
  CacheTopLevel();
}

G4TouchableHistory::G4TouchableHistory(const G4NavigationHistory& history) : fhistory(history) {
  CacheTopLevel();
}

// The history's transforms are inverted here, and the inverse's net translation and rotation are
// cached.
void G4TouchableHistory::CacheTopLevel() {
  const G4AffineTransform toGlobal = fhistory.GetTopTransform().Inverse();
  ftlate = toGlobal.NetTranslation();
  frot = toGlobal.NetRotation();
}

// Converts a depth counted upward from the current volume into an index counted from the world.
// With history depth 3, depth 0 gives index 3 and depth 3 gives index 0. Depth 4, or any negative
// depth, is fatal.
G4int G4TouchableHistory::CalculateHistoryIndex(G4int stackDepth) const {
  const G4int index = static_cast<G4int>(fhistory.GetDepth()) - stackDepth;
  if (stackDepth < 0 || index < 0) {
    G4ExceptionDescription ed;
    ed << "Depth " << stackDepth << " requested from a touchable of history depth "
       << fhistory.GetDepth() << ".";
    G4Exception("G4TouchableHistory::CalculateHistoryIndex()", "GeomMgt0002", FatalException, ed);
    return 0;
  }
  return index;
}

G4VPhysicalVolume* G4TouchableHistory::GetVolume(G4int depth) const {
  return fhistory.GetVolume(CalculateHistoryIndex(depth));
}

G4VSolid* G4TouchableHistory::GetSolid(G4int depth) const {
  G4VPhysicalVolume* pv = GetVolume(depth);
  return (pv != nullptr) ? pv->GetLogicalVolume()->GetSolid() : nullptr;
}

// The returned reference points at a member, so a later call with another nonzero depth changes
// what an earlier caller sees.
const G4ThreeVector& G4TouchableHistory::GetTranslation(G4int depth) const {
  if (depth == 0) return ftlate;
  fDepthTranslation =
      fhistory.GetTransform(CalculateHistoryIndex(depth)).Inverse().NetTranslation();
  return fDepthTranslation;
}

const G4RotationMatrix* G4TouchableHistory::GetRotation(G4int depth) const {
  if (depth == 0) return &frot;
  fDepthRotation = fhistory.GetTransform(CalculateHistoryIndex(depth)).Inverse().NetRotation();
  return &fDepthRotation;
}

G4int G4TouchableHistory::GetReplicaNumber(G4int depth) const {
  return fhistory.GetReplicaNo(CalculateHistoryIndex(depth));
}

G4int G4TouchableHistory::GetHistoryDepth() const {
  return static_cast<G4int>(fhistory.GetDepth());
}

// Clamps the move to the available depth: asking to go up 5 levels from depth 2 moves 2 and
// returns 2. The cached top-level transform is then refreshed for the new level.
G4int G4TouchableHistory::MoveUpHistory(G4int num_levels) {
  const G4int depth = static_cast<G4int>(fhistory.GetDepth());
  const G4int up = std::min(num_levels, depth);
  fhistory.BackLevel(up);
  CacheTopLevel();
  return up;
}

// Three cases: with no volume the history is emptied; a given history is copied whole; a volume
// without a history becomes the only entry.
void G4TouchableHistory::UpdateYourself(G4VPhysicalVolume* pPhysVol,
                                        const G4NavigationHistory* history) {
  if (pPhysVol == nullptr) {
    fhistory.Clear();  // the track has left the world: no volume at any depth
  } else if (history != nullptr) {
    fhistory = *history;
  } else {
    fhistory.Clear();
    fhistory.SetFirstEntry(pPhysVol);
  }
  CacheTopLevel();
}
