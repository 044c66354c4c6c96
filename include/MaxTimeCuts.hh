// MaxTimeCuts: the neutron time cut. A neutron is killed when its global time reaches a maximum
// (10 microseconds unless set otherwise): the step that would carry it past the maximum ends
// there, and the neutron disappears without depositing energy. Slow neutrons that scatter for
// milliseconds before their capture cost much tracking time yet fall far outside the time
// window of an event (beam pile-up from -8 to +0.5 microseconds, muon decays within a few
// lifetimes of 2.2 microseconds).

#ifndef MaxTimeCuts_hh
#define MaxTimeCuts_hh

#include "G4SystemOfUnits.hh"
#include "G4VDiscreteProcess.hh"
#include "globals.hh"

class MaxTimeCuts : public G4VDiscreteProcess {
 public:
  inline static const G4double kDefaultMaxTime = 10.0 * microsecond;

  explicit MaxTimeCuts(const G4String& processName = "MaxTimeCuts");
  ~MaxTimeCuts() override = default;
  MaxTimeCuts(const MaxTimeCuts&) = delete;
  MaxTimeCuts& operator=(const MaxTimeCuts&) = delete;

  // The global time at which neutrons are killed; a value that is not positive is refused
  // with a warning and the maximum kept.
  void SetMaxTime(G4double time);
  G4double GetMaxTime() const { return fMaxTime; }

  // The path left until the maximum time at the track's speed (zero once it is reached, the
  // largest double for a track at rest).
  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  // Kills the track.
  G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step& step) override;

 protected:
  // Not consulted: the post-step length comes from the time left.
  G4double GetMeanFreePath(const G4Track& track, G4double previousStepSize,
                           G4ForceCondition* condition) override;

 private:
  G4double fMaxTime = kDefaultMaxTime;
};

#endif
