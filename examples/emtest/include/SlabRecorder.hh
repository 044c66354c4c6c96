// SlabRecorder: what happens to each event in the slab: the energy deposited in it by all
// particles and the fate of the primary: transmitted or reflected (it leaves the slab going
// forward or backward; through the side of a cylinder counts by its direction), or stopped
// (its track ends inside: at rest, absorbed or decayed), with the depth from the upstream face
// where it ended and its track length, and the projected angle theta_x = atan(px/pz) of a
// transmitted primary. It is the stepping action; SlabEventAction opens and closes its events.
#ifndef SlabRecorder_hh
#define SlabRecorder_hh

#include <vector>

#include "G4UserSteppingAction.hh"

class G4VPhysicalVolume;

struct SlabEvent {
  enum Fate { transmitted = 0, reflected = 1, stopped = 2, unknown = 3 };
  double edep = 0.;
  Fate fate = unknown;
  double stopDepth = 0.;
  double trackLength = 0.;
  double thetaX = 0.;
};

class SlabRecorder : public G4UserSteppingAction {
 public:
  SlabRecorder(const G4VPhysicalVolume* slab, double thickness, long events);

  void BeginEvent();
  void EndEvent();
  void UserSteppingAction(const G4Step* step) override;

  const std::vector<SlabEvent>& Events() const { return fEvents; }
  // Steps taken by all particles so far (for the benchmark's per-step figures).
  long Steps() const { return fSteps; }

 private:
  const G4VPhysicalVolume* fSlab;
  double fHalfThickness;
  SlabEvent fCurrent;
  std::vector<SlabEvent> fEvents;
  long fSteps = 0;
};

#endif
