// Trajectory: the stored path of one track as TrajectoryPoints: its start, then the end of each
// step, each with time, momentum, step status and volume. The tracking action installs one per
// track when "/tracking/storeTrajectory" asks for trajectories; the event action draws the
// selected ones. Trajectories come from a pool and own their points.

#ifndef Trajectory_hh
#define Trajectory_hh

#include <map>
#include <vector>

#include "G4Allocator.hh"
#include "G4ThreeVector.hh"
#include "G4VTrajectory.hh"

class G4AttDef;
class G4AttValue;
class G4ParticleDefinition;
class G4Step;
class G4Track;
class TrajectoryPoint;

class Trajectory : public G4VTrajectory {
 public:
  explicit Trajectory(const G4Track* track);
  ~Trajectory() override;
  Trajectory(const Trajectory&) = delete;
  Trajectory& operator=(const Trajectory&) = delete;

  inline void* operator new(std::size_t);
  inline void operator delete(void* trajectory);

  G4int GetTrackID() const override { return fTrackID; }
  G4int GetParentID() const override { return fParentID; }
  G4String GetParticleName() const override;
  G4double GetCharge() const override;
  G4int GetPDGEncoding() const override;
  G4ThreeVector GetInitialMomentum() const override { return fInitialMomentum; }
  G4int GetPointEntries() const override { return static_cast<G4int>(fPoints.size()); }
  G4VTrajectoryPoint* GetPoint(G4int i) const override;

  void AppendStep(const G4Step* step) override;
  // Takes over the other's points but its first, which repeats this one's last.
  void MergeTrajectory(G4VTrajectory* secondTrajectory) override;

  const std::map<G4String, G4AttDef>* GetAttDefs() const override;
  std::vector<G4AttValue>* CreateAttValues() const override;

 private:
  std::vector<TrajectoryPoint*> fPoints;
  G4int fTrackID;
  G4int fParentID;
  const G4ParticleDefinition* fParticle;
  G4ThreeVector fInitialMomentum;
};

extern G4ThreadLocal G4Allocator<Trajectory>* TrajectoryAllocator;

inline void* Trajectory::operator new(std::size_t) {
  if (TrajectoryAllocator == nullptr) {
    TrajectoryAllocator = new G4Allocator<Trajectory>;
  }
  return static_cast<void*>(TrajectoryAllocator->MallocSingle());
}

inline void Trajectory::operator delete(void* trajectory) {
  TrajectoryAllocator->FreeSingle(static_cast<Trajectory*>(trajectory));
}

#endif
