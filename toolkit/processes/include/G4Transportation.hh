// G4Transportation: moves tracks through the geometry: straight to the next boundary found by the
// tracking navigator (skipping the search inside the safety sphere), or for charged tracks in a
// magnetic field along the curved path of detail::FlyInField; times from the velocity, proper
// time divided by gamma. After a boundary it relocates the track and hands on the new volume,
// material, couple and detector; tracks leaving the world, or circling ten steps, are killed.
#ifndef G4Transportation_hh
#define G4Transportation_hh

#include <iosfwd>

#include "G4ParticleChangeForTransport.hh"
#include "G4ThreeVector.hh"
#include "G4TouchableHandle.hh"
#include "G4VProcess.hh"

class G4Navigator;
class G4PropagatorInField;

class G4Transportation : public G4VProcess {
 public:
  explicit G4Transportation(G4int verbosityLevel = 1, const G4String& aName = "Transportation");
  ~G4Transportation() override;
  G4Transportation(const G4Transportation&) = delete;
  G4Transportation& operator=(const G4Transportation&) = delete;

  G4double AlongStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                 G4double currentMinimumStep,
                                                 G4double& currentSafety,
                                                 G4GPILSelection* selection) override;
  G4VParticleChange* AlongStepDoIt(const G4Track& track, const G4Step& stepData) override;
  G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step& stepData) override;
  // Forced: the relocation after every step.
  G4double PostStepGetPhysicalInteractionLength(const G4Track&, G4double previousStepSize,
                                                G4ForceCondition* pForceCond) override;
  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }

  void StartTracking(G4Track* aTrack) override;

  G4PropagatorInField* GetPropagatorInField() { return fFieldPropagator; }
  void SetPropagatorInField(G4PropagatorInField* pFieldPropagator) {
    fFieldPropagator = pFieldPropagator;
  }

  // Short-step optimisation: a step known to lie within the safety sphere skips the
  // navigator's search (on by default).
  void EnableShortStepOptimisation(G4bool optimise = true) { fShortStepOptimisation = optimise; }

  void ProcessDescription(std::ostream& outFile) const override;

 protected:
  // Whether a magnetic field acts on the track in its current volume.
  G4bool DoesGlobalFieldExist();

 private:
  static constexpr G4int kLooperTrials = 10;

  G4Navigator* fLinearNavigator;
  // The transportation manager's, which falls back on the detector-wide field manager when the
  // current volume has none; the user may set another.
  G4PropagatorInField* fFieldPropagator;
  G4ParticleChangeForTransport fParticleChange;

  G4ThreeVector fTransportEndPosition;
  G4ThreeVector fTransportEndMomentumDir;
  G4bool fMomentumChanged = false;
  G4int fNoLooperTrials = 0;
  G4double fEndPointDistance = -1.0;
  G4bool fGeometryLimitedStep = true;
  G4TouchableHandle fCurrentTouchableHandle;

  G4ThreeVector fPreviousSftOrigin;
  G4double fPreviousSafety = 0.;
  G4bool fShortStepOptimisation = true;
  G4bool fFirstStepInVolume = true;
  G4bool fLastStepInVolume = false;
  G4bool fNewTrack = true;
};

#endif
