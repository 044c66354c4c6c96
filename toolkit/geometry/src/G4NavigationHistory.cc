#include "G4NavigationHistory.hh"

#include <ostream>

G4NavigationHistory::G4NavigationHistory() : fLevels(1) {}

void G4NavigationHistory::Reset() {
  fStackDepth = 0;
}

void G4NavigationHistory::Clear() {
  fLevels.assign(1, Level());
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
  fLevels[0] = Level{transform, pVol, kNormal, copyNo};
  fStackDepth = 0;
}

void G4NavigationHistory::NewLevel(G4VPhysicalVolume* pNewMother, EVolume vType, G4int nReplica) {
  ++fStackDepth;
  if (fStackDepth >= fLevels.size()) fLevels.resize(2 * fLevels.size());
  const G4AffineTransform toParent(pNewMother->GetRotation(), pNewMother->GetTranslation());
  Level& level = fLevels[fStackDepth];
  level.transform = fLevels[fStackDepth - 1].transform * toParent.Inverse();
  level.volume = pNewMother;
  level.type = vType;
  level.replicaNo = (vType == kNormal) ? pNewMother->GetCopyNo() : nReplica;
}

void G4NavigationHistory::BackLevel() {
  if (fStackDepth > 0) --fStackDepth;
}

void G4NavigationHistory::BackLevel(G4int n) {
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
