// TrajectoryPoint: a point of a stored trajectory that, besides the position, keeps the global
// time, the momentum, the step status and the name of the volume there, and describes them as
// attributes ("Time", "Momentum", "StepStatus", "VolumeName") for the visualisation to show and
// filter. Made from a step (its post-step point) or from a track (where it starts); points come
// from the pool aTrajPointAllocator.

#ifndef TrajectoryPoint_hh
#define TrajectoryPoint_hh

#include <map>
#include <vector>

#include "G4Allocator.hh"
#include "G4StepStatus.hh"
#include "G4String.hh"
#include "G4ThreeVector.hh"
#include "G4TrajectoryPoint.hh"

class G4AttDef;
class G4AttValue;
class G4Step;
class G4Track;

class TrajectoryPoint : public G4TrajectoryPoint {
 public:
  TrajectoryPoint() = default;
  explicit TrajectoryPoint(const G4Step* step);
  explicit TrajectoryPoint(const G4Track* track);
  TrajectoryPoint(const TrajectoryPoint& right) = default;
  ~TrajectoryPoint() override = default;

  inline void* operator new(std::size_t);
  inline void operator delete(void* point);

  const std::map<G4String, G4AttDef>* GetAttDefs() const override;
  // Time, momentum, step status and volume name, in this order; the caller owns the vector.
  std::vector<G4AttValue>* CreateAttValues() const override;

  G4double GetTime() const { return fTime; }
  const G4ThreeVector& GetMomentum() const { return fMomentum; }
  G4StepStatus GetStepStatus() const { return fStepStatus; }
  const G4String& GetVolumeName() const { return fVolumeName; }

 private:
  G4double fTime = 0.;
  G4ThreeVector fMomentum;
  G4StepStatus fStepStatus = fUndefined;
  G4String fVolumeName;
};

extern G4ThreadLocal G4Allocator<TrajectoryPoint>* aTrajPointAllocator;

inline void* TrajectoryPoint::operator new(std::size_t) {
  if (aTrajPointAllocator == nullptr) {
    aTrajPointAllocator = new G4Allocator<TrajectoryPoint>;
  }
  return static_cast<void*>(aTrajPointAllocator->MallocSingle());
}

inline void TrajectoryPoint::operator delete(void* point) {
  aTrajPointAllocator->FreeSingle(static_cast<TrajectoryPoint*>(point));
}

#endif
