/*
 * Records the path of placed volumes from the world down to the current volume, with each level's
 * global-to-local transform, volume type and copy number. The levels live in a vector taken from
 * NavigationLevelPool at construction and given back on destruction. fStackDepth indexes the
 * current top, and entries above it are kept for reuse. SetFirstEntry fixes level 0 to the world,
 * while NewLevel and BackLevel move the top.
 */
#include "G4NavigationHistory.hh"

#include <ostream>

#include "detail/NavigationLevelPool.hh"

G4NavigationHistory::G4NavigationHistory()
    : fLevels(detail::NavigationLevelPool::Instance().Take()) {
  // Level 0 always exists, so depth 0 indexes a valid entry even before SetFirstEntry is called.
  fLevels->assign(1, detail::NavigationLevel());
}

G4NavigationHistory::G4NavigationHistory(const G4NavigationHistory& h)
    : fLevels(detail::NavigationLevelPool::Instance().Take()) {
  *this = h;
}

G4NavigationHistory& G4NavigationHistory::operator=(const G4NavigationHistory& h) {
  if (this == &h) return *this;
  // The levels above the depth are free for reuse: only the path itself is copied.
  fLevels->assign(h.fLevels->begin(),
                  h.fLevels->begin() + static_cast<std::ptrdiff_t>(h.fStackDepth) + 1);
  fStackDepth = h.fStackDepth;
  return *this;
}

G4NavigationHistory::~G4NavigationHistory() {
  detail::NavigationLevelPool::Instance().Give(fLevels);
}

void G4NavigationHistory::Reset() {
  // Keeps the stored levels for reuse and only drops the depth back to the world.
  fStackDepth = 0;
}

void G4NavigationHistory::Clear() {
  fLevels->assign(1, detail::NavigationLevel());
  fStackDepth = 0;
}

void G4NavigationHistory::SetFirstEntry(G4VPhysicalVolume* pVol) {
  G4AffineTransform transform;
  G4int copyNo = -1;
  if (pVol != nullptr) {
    // A world placed off the origin: its frame still defines global coordinates' inverse.
    transform = G4AffineTransform(pVol->GetRotation(), pVol->GetTranslation()).Inverse();
    copyNo = pVol->GetCopyNo();
  }
  (*fLevels)[0] = detail::NavigationLevel{transform, pVol, kNormal, copyNo};
  fStackDepth = 0;
}

void G4NavigationHistory::NewLevel(G4VPhysicalVolume* pNewMother, EVolume vType, G4int nReplica) {
  ++fStackDepth;
  // The vector only ever grows. Levels left above the depth by BackLevel are overwritten here.
  if (fStackDepth >= fLevels->size()) fLevels->resize(fStackDepth + 1);
  const G4AffineTransform toParent(pNewMother->GetRotation(), pNewMother->GetTranslation());
  detail::NavigationLevel& level = (*fLevels)[fStackDepth];
  // The new level's global-to-local transform is the parent's global-to-local transform followed
  // by the inverse of the volume's placement in its mother.
  level.transform = (*fLevels)[fStackDepth - 1].transform * toParent.Inverse();
  level.volume = pNewMother;
  level.type = vType;
  level.replicaNo = (vType == kNormal) ? pNewMother->GetCopyNo() : nReplica;
}

void G4NavigationHistory::BackLevel() {
  if (fStackDepth > 0) --fStackDepth;
}

void G4NavigationHistory::BackLevel(G4int n) {
  // Clamps at the world. From depth 3, n=2 gives 1 and n=5 gives 0. A negative n converts to a
  // huge size and also gives 0.
  fStackDepth = (static_cast<std::size_t>(n) > fStackDepth) ? 0 : fStackDepth - n;
}

std::ostream& operator<<(std::ostream& os, const G4NavigationHistory& h) {
  os << "History depth=" << h.GetDepth() << "\n";
  for (std::size_t i = 0; i <= h.GetDepth(); ++i) {
    const G4VPhysicalVolume* pv = h.GetVolume(static_cast<G4int>(i));
    os << "  level " << i << ": " << (pv ? pv->GetName() : G4String("null")) << " copy "
       << h.GetReplicaNo(static_cast<G4int>(i)) << "\n";
  }
  return os;
}
