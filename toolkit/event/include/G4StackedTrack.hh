// G4StackedTrack: a track waiting in a stack, with the trajectory it has so far (a suspended
// track resumes its trajectory).
#ifndef G4StackedTrack_hh
#define G4StackedTrack_hh

class G4Track;
class G4VTrajectory;

class G4StackedTrack {
 public:
  G4StackedTrack() = default;
  G4StackedTrack(G4Track* aTrack, G4VTrajectory* aTraj = nullptr)
      : track(aTrack), trajectory(aTraj) {}

  G4Track* GetTrack() const { return track; }
  G4VTrajectory* GetTrajectory() const { return trajectory; }

 private:
  G4Track* track = nullptr;
  G4VTrajectory* trajectory = nullptr;
};

#endif
