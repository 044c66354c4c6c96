// G4VTrajectoryPoint: base of the points of a trajectory: a position, optional auxiliary
// points of a curved segment, and attributes for the visualisation.
#ifndef G4VTrajectoryPoint_hh
#define G4VTrajectoryPoint_hh

#include <map>
#include <vector>

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4AttDef;
class G4AttValue;

class G4VTrajectoryPoint {
 public:
  G4VTrajectoryPoint() = default;
  virtual ~G4VTrajectoryPoint() = default;

  G4bool operator==(const G4VTrajectoryPoint& right) const { return this == &right; }

  virtual const G4ThreeVector GetPosition() const = 0;
  virtual const std::vector<G4ThreeVector>* GetAuxiliaryPoints() const { return nullptr; }
  virtual const std::map<G4String, G4AttDef>* GetAttDefs() const { return nullptr; }
  // A new vector, owned by the caller.
  virtual std::vector<G4AttValue>* CreateAttValues() const { return nullptr; }
};

#endif
