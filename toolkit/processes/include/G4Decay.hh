// G4Decay: the decay of unstable particles in flight (after beta*gamma*c*tau per mean life left,
// PDG mean life) and at rest (an exponential time of mean tau), honouring a decay time assigned
// in advance. The channel is drawn from the decay table; the products are boosted to the lab and
// start at the decay point and time. fRemainderLifeTime is the proper time drawn until the decay.
#ifndef G4Decay_hh
#define G4Decay_hh

#include <iosfwd>

#include "G4ParticleChangeForDecay.hh"
#include "G4VRestDiscreteProcess.hh"

class G4DecayProducts;
class G4VExtDecayer;

class G4Decay : public G4VRestDiscreteProcess {
 public:
  explicit G4Decay(const G4String& processName = "Decay");
  ~G4Decay() override;
  G4Decay(const G4Decay&) = delete;
  G4Decay& operator=(const G4Decay&) = delete;

  // True for particles with a positive mass and a non-negative mean life.
  G4bool IsApplicable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;

  G4VParticleChange* PostStepDoIt(const G4Track& aTrack, const G4Step& aStep) override;
  G4VParticleChange* AtRestDoIt(const G4Track& aTrack, const G4Step& aStep) override;
  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4double AtRestGetPhysicalInteractionLength(const G4Track& track,
                                              G4ForceCondition* condition) override;
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }

  void StartTracking(G4Track*) override;
  void EndTracking() override;

  void ProcessDescription(std::ostream& outFile) const override;

  // The decayer takes over particles without decay tables; it is owned by the caller.
  void SetExtDecayer(G4VExtDecayer* val);
  const G4VExtDecayer* GetExtDecayer() const { return pExtDecayer; }
  G4double GetRemainderLifeTime() const { return fRemainderLifeTime; }

 protected:
  virtual G4VParticleChange* DecayIt(const G4Track& aTrack, const G4Step& aStep);
  // Hook for polarising the daughters; the plain decay leaves them unpolarised.
  virtual void DaughterPolarization(const G4Track& aTrack, G4DecayProducts* products);

  // beta*gamma*c*tau; DBL_MAX for a stable particle.
  G4double GetMeanFreePath(const G4Track& aTrack, G4double previousStepSize,
                           G4ForceCondition* condition) override;
  // tau; DBL_MAX for a stable particle.
  G4double GetMeanLifeTime(const G4Track& aTrack, G4ForceCondition* condition) override;

  // Ends the track without products (stable particle or no channel), with a warning.
  G4VParticleChange* KillWithoutDecay(const G4Track& aTrack, const char* reason);

  G4int verboseLevel = 1;
  // Above this ratio of kinetic energy to mass the decay length uses gamma instead of p/m.
  const G4double HighestValue = 20.0;
  G4double fRemainderLifeTime = -1.0;
  G4ParticleChangeForDecay fParticleChangeForDecay;
  G4VExtDecayer* pExtDecayer = nullptr;
};

#endif
