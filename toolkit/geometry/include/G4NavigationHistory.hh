// The path from the world down to the current volume: at each depth the physical volume,
// its kind, its copy or replica number, and the transformation from global coordinates into
// that volume's frame. Depth 0 is the world. The levels live in a stack taken from
// detail::NavigationLevelPool and given back on destruction, so copies (one per touchable)
// reuse storage.

#ifndef G4NavigationHistory_hh
#define G4NavigationHistory_hh

#include <iosfwd>

#include "G4AffineTransform.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/NavigationLevel.hh"
#include "geomdefs.hh"

class G4NavigationHistory {
 public:
  G4NavigationHistory();
  G4NavigationHistory(const G4NavigationHistory& h);
  G4NavigationHistory& operator=(const G4NavigationHistory& h);
  ~G4NavigationHistory();

  // Empties the history, leaving the world level (if any) in place.
  void Reset();
  // Empties the history completely.
  void Clear();
  // Starts the history at the world volume.
  void SetFirstEntry(G4VPhysicalVolume* pVol);

  const G4AffineTransform& GetTopTransform() const { return Top().transform; }
  const G4AffineTransform* GetPtrTopTransform() const { return &Top().transform; }
  G4int GetTopReplicaNo() const { return Top().replicaNo; }
  EVolume GetTopVolumeType() const { return Top().type; }
  G4VPhysicalVolume* GetTopVolume() const { return Top().volume; }

  std::size_t GetDepth() const { return fStackDepth; }
  std::size_t GetMaxDepth() const { return fLevels->size(); }
  const G4AffineTransform& GetTransform(G4int n) const { return (*fLevels)[n].transform; }
  G4int GetReplicaNo(G4int n) const { return (*fLevels)[n].replicaNo; }
  EVolume GetVolumeType(G4int n) const { return (*fLevels)[n].type; }
  G4VPhysicalVolume* GetVolume(G4int n) const { return (*fLevels)[n].volume; }

  // Goes one level down into pNewMother, placed (for a replica: already set to the copy) in
  // the current top volume.
  void NewLevel(G4VPhysicalVolume* pNewMother, EVolume vType = kNormal, G4int nReplica = -1);
  void BackLevel();
  void BackLevel(G4int n);

  friend std::ostream& operator<<(std::ostream& os, const G4NavigationHistory& h);

 private:
  const detail::NavigationLevel& Top() const { return (*fLevels)[fStackDepth]; }

  detail::NavigationLevels* fLevels;
  std::size_t fStackDepth = 0;
};

#endif
