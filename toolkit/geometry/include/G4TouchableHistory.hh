// A touchable holding a copy of the navigation history at the point where it was made; depth
// 0 is the deepest volume. The navigator creates one at every boundary a track crosses, so
// touchables come from a G4Allocator pool, as in Geant4. One made outside the world holds no
// volume.

#ifndef G4TouchableHistory_hh
#define G4TouchableHistory_hh

#include <cstddef>

#include "G4Allocator.hh"
#include "G4NavigationHistory.hh"
#include "G4VTouchable.hh"

class G4TouchableHistory : public G4VTouchable {
 public:
  G4TouchableHistory();
  explicit G4TouchableHistory(const G4NavigationHistory& history);
  ~G4TouchableHistory() override = default;

  G4VPhysicalVolume* GetVolume(G4int depth = 0) const override;
  G4VSolid* GetSolid(G4int depth = 0) const override;
  const G4ThreeVector& GetTranslation(G4int depth = 0) const override;
  const G4RotationMatrix* GetRotation(G4int depth = 0) const override;
  G4int GetReplicaNumber(G4int depth = 0) const override;
  G4int GetHistoryDepth() const override;
  G4int MoveUpHistory(G4int num_levels = 1) override;
  void UpdateYourself(G4VPhysicalVolume* pPhysVol,
                      const G4NavigationHistory* history = nullptr) override;
  const G4NavigationHistory* GetHistory() const override { return &fhistory; }

  inline void* operator new(std::size_t);
  inline void operator delete(void* aTH);

 private:
  G4int CalculateHistoryIndex(G4int stackDepth) const;
  void CacheTopLevel();

  G4NavigationHistory fhistory;
  G4ThreeVector ftlate;
  G4RotationMatrix frot;
  mutable G4ThreeVector fDepthTranslation;
  mutable G4RotationMatrix fDepthRotation;
};

G4Allocator<G4TouchableHistory>*& aTouchableHistoryAllocator();

inline void* G4TouchableHistory::operator new(std::size_t) {
  if (aTouchableHistoryAllocator() == nullptr) {
    aTouchableHistoryAllocator() = new G4Allocator<G4TouchableHistory>;
  }
  return aTouchableHistoryAllocator()->MallocSingle();
}

inline void G4TouchableHistory::operator delete(void* aTH) {
  aTouchableHistoryAllocator()->FreeSingle(static_cast<G4TouchableHistory*>(aTH));
}

#endif
