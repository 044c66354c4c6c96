// G4VTrajectory: base of the recorded path of one track: its identity, charge and initial
// momentum and its points. The tracking manager appends a point per step; a trajectory can
// print itself (ShowTrajectory), describe itself as attributes and draw itself through the
// visualisation manager's current trajectory model (DrawTrajectory).
#ifndef G4VTrajectory_hh
#define G4VTrajectory_hh

#include <iosfwd>
#include <map>
#include <vector>

#include "G4ThreeVector.hh"
#include "G4ios.hh"
#include "globals.hh"

class G4AttDef;
class G4AttValue;
class G4Step;
class G4VTrajectoryPoint;

class G4VTrajectory {
 public:
  G4VTrajectory() = default;
  virtual ~G4VTrajectory() = default;

  G4bool operator==(const G4VTrajectory& right) const { return this == &right; }

  virtual G4int GetTrackID() const = 0;
  virtual G4int GetParentID() const = 0;
  virtual G4String GetParticleName() const = 0;
  virtual G4double GetCharge() const = 0;
  virtual G4int GetPDGEncoding() const = 0;
  virtual G4ThreeVector GetInitialMomentum() const = 0;
  virtual G4int GetPointEntries() const = 0;
  virtual G4VTrajectoryPoint* GetPoint(G4int i) const = 0;

  // Prints the attributes of the trajectory and of its points.
  virtual void ShowTrajectory(std::ostream& os = G4cout) const;
  // Hands the trajectory to the current trajectory model of the visualisation; nothing happens
  // while no viewer can draw.
  virtual void DrawTrajectory() const;
  virtual const std::map<G4String, G4AttDef>* GetAttDefs() const { return nullptr; }
  virtual std::vector<G4AttValue>* CreateAttValues() const { return nullptr; }

  virtual void AppendStep(const G4Step* aStep) = 0;
  // Appends the points of the other trajectory (all but its first) and empties it.
  virtual void MergeTrajectory(G4VTrajectory* secondTrajectory) = 0;
};

#endif
