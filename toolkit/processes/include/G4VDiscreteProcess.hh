// G4VDiscreteProcess: base of processes that act at points after a step (interactions in
// flight). The step they allow is the number of mean free paths left times the mean free path
// that the subclass gives (GetMeanFreePath); the count starts from an exponential draw and is
// used up by every step taken.
#ifndef G4VDiscreteProcess_hh
#define G4VDiscreteProcess_hh

#include "G4VProcess.hh"

class G4Material;
class G4MaterialCutsCouple;

class G4VDiscreteProcess : public G4VProcess {
 public:
  G4VDiscreteProcess(const G4String& aName, G4ProcessType aType = fNotDefined);
  G4VDiscreteProcess(G4VDiscreteProcess&) = default;
  ~G4VDiscreteProcess() override = default;
  G4VDiscreteProcess& operator=(const G4VDiscreteProcess&) = delete;

  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;

  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }
  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }

  // For energy-loss and cross-section tables (electromagnetic processes); zero by default.
  virtual G4double GetCrossSection(const G4double, const G4MaterialCutsCouple*) { return 0.; }
  virtual G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*) { return 0.; }

 protected:
  virtual G4double GetMeanFreePath(const G4Track& aTrack, G4double previousStepSize,
                                   G4ForceCondition* condition) = 0;
};

#endif
