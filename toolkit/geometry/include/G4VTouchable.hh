// What a step point knows of where it is: the volumes from the current one (depth 0) up to
// the world, with their copy numbers and positions. Implemented by G4TouchableHistory.

#ifndef G4VTouchable_hh
#define G4VTouchable_hh

#include "G4RotationMatrix.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4VPhysicalVolume;
class G4VSolid;
class G4NavigationHistory;

class G4VTouchable {
 public:
  G4VTouchable() = default;
  virtual ~G4VTouchable() = default;

  // Global position and net frame rotation of the volume depth levels up.
  virtual const G4ThreeVector& GetTranslation(G4int depth = 0) const = 0;
  virtual const G4RotationMatrix* GetRotation(G4int depth = 0) const = 0;

  virtual G4VPhysicalVolume* GetVolume(G4int depth = 0) const;
  virtual G4VSolid* GetSolid(G4int depth = 0) const;
  virtual G4int GetReplicaNumber(G4int depth = 0) const;
  // The copy number of a placement, or the copy of a replica.
  G4int GetCopyNumber(G4int depth = 0) const { return GetReplicaNumber(depth); }
  virtual G4int GetHistoryDepth() const;
  virtual G4int MoveUpHistory(G4int num_levels = 1);
  virtual void UpdateYourself(G4VPhysicalVolume* pPhysVol,
                              const G4NavigationHistory* history = nullptr);
  virtual const G4NavigationHistory* GetHistory() const;
};

#endif
