// G4TrajectoryPoint: a point of a G4Trajectory: the position where a step ended. Points come
// from a G4Allocator pool; the attribute "Pos" gives the position with a best unit.
#ifndef G4TrajectoryPoint_hh
#define G4TrajectoryPoint_hh

#include "G4Allocator.hh"
#include "G4VTrajectoryPoint.hh"

class G4TrajectoryPoint : public G4VTrajectoryPoint {
 public:
  G4TrajectoryPoint() = default;
  explicit G4TrajectoryPoint(G4ThreeVector pos) : fPosition(pos) {}
  G4TrajectoryPoint(const G4TrajectoryPoint& right) = default;
  ~G4TrajectoryPoint() override = default;

  inline void* operator new(std::size_t);
  inline void operator delete(void* aTrajectoryPoint);

  G4bool operator==(const G4TrajectoryPoint& right) const { return this == &right; }

  const G4ThreeVector GetPosition() const override { return fPosition; }
  const std::map<G4String, G4AttDef>* GetAttDefs() const override;
  std::vector<G4AttValue>* CreateAttValues() const override;

 private:
  G4ThreeVector fPosition;
};

G4Allocator<G4TrajectoryPoint>*& aTrajectoryPointAllocator();

inline void* G4TrajectoryPoint::operator new(std::size_t) {
  if (aTrajectoryPointAllocator() == nullptr) {
    aTrajectoryPointAllocator() = new G4Allocator<G4TrajectoryPoint>;
  }
  return aTrajectoryPointAllocator()->MallocSingle();
}

inline void G4TrajectoryPoint::operator delete(void* aTrajectoryPoint) {
  aTrajectoryPointAllocator()->FreeSingle(static_cast<G4TrajectoryPoint*>(aTrajectoryPoint));
}

#endif
