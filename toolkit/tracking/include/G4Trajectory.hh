// G4Trajectory: the path of one track as the points where its steps ended, starting from its
// creation point, with the track's identity, particle, charge and initial momentum.
// Trajectories come from a G4Allocator pool and own their points.
#ifndef G4Trajectory_hh
#define G4Trajectory_hh

#include <vector>

#include "G4Allocator.hh"
#include "G4VTrajectory.hh"

class G4ParticleDefinition;
class G4Track;

using G4TrajectoryPointContainer = std::vector<G4VTrajectoryPoint*>;

class G4Trajectory : public G4VTrajectory {
 public:
  G4Trajectory();
  explicit G4Trajectory(const G4Track* aTrack);
  G4Trajectory(G4Trajectory&);
  G4Trajectory& operator=(const G4Trajectory&) = delete;
  ~G4Trajectory() override;

  inline void* operator new(std::size_t);
  inline void operator delete(void*);

  G4bool operator==(const G4Trajectory& right) const { return this == &right; }

  G4int GetTrackID() const override { return fTrackID; }
  G4int GetParentID() const override { return fParentID; }
  G4String GetParticleName() const override { return ParticleName; }
  G4double GetCharge() const override { return PDGCharge; }
  G4int GetPDGEncoding() const override { return PDGEncoding; }
  G4double GetInitialKineticEnergy() const { return initialKineticEnergy; }
  G4ThreeVector GetInitialMomentum() const override { return initialMomentum; }

  void ShowTrajectory(std::ostream& os = G4cout) const override;
  void AppendStep(const G4Step* aStep) override;
  G4int GetPointEntries() const override { return static_cast<G4int>(positionRecord->size()); }
  G4VTrajectoryPoint* GetPoint(G4int i) const override {
    return (*positionRecord)[static_cast<std::size_t>(i)];
  }
  void MergeTrajectory(G4VTrajectory* secondTrajectory) override;

  G4ParticleDefinition* GetParticleDefinition();

  const std::map<G4String, G4AttDef>* GetAttDefs() const override;
  std::vector<G4AttValue>* CreateAttValues() const override;

 private:
  G4TrajectoryPointContainer* positionRecord = nullptr;
  G4int fTrackID = 0;
  G4int fParentID = 0;
  G4int PDGEncoding = 0;
  G4double PDGCharge = 0.;
  G4String ParticleName = "";
  G4double initialKineticEnergy = 0.;
  G4ThreeVector initialMomentum;
};

G4Allocator<G4Trajectory>*& aTrajectoryAllocator();

inline void* G4Trajectory::operator new(std::size_t) {
  if (aTrajectoryAllocator() == nullptr) aTrajectoryAllocator() = new G4Allocator<G4Trajectory>;
  return aTrajectoryAllocator()->MallocSingle();
}

inline void G4Trajectory::operator delete(void* aTrajectory) {
  aTrajectoryAllocator()->FreeSingle(static_cast<G4Trajectory*>(aTrajectory));
}

#endif
