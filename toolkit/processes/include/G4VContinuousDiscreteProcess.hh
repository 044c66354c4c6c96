// G4VContinuousDiscreteProcess: base of processes that act both along the step and at points
// after it (ionisation: continuous loss plus delta rays). It combines the step limits of
// G4VContinuousProcess and G4VDiscreteProcess.
#ifndef G4VContinuousDiscreteProcess_hh
#define G4VContinuousDiscreteProcess_hh

#include "G4VProcess.hh"

class G4Material;
class G4MaterialCutsCouple;

class G4VContinuousDiscreteProcess : public G4VProcess {
 public:
  G4VContinuousDiscreteProcess(const G4String& aName, G4ProcessType aType = fNotDefined);
  G4VContinuousDiscreteProcess(G4VContinuousDiscreteProcess&) = default;
  ~G4VContinuousDiscreteProcess() override = default;
  // Copy construction is kept but assignment is deleted, so a process can be built as a copy yet
  // never overwritten in place.
  G4VContinuousDiscreteProcess& operator=(const G4VContinuousDiscreteProcess&) = delete;

  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;
  G4double AlongStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                 G4double currentMinimumStep,
                                                 G4double& currentSafety,
                                                 G4GPILSelection* selection) override;
  // The default hands back the process's particle change untouched, so a subclass that changes the
  // track along the step must override this.
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override {
    return pParticleChange;
  }

  // Returning -1 keeps the process out of the at-rest stage, and the at-rest DoIt accordingly
  // returns null.
  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }

  // Both defaults return 0, so a subclass that does not override them reports no cross section and
  // no energy threshold.
  virtual G4double GetCrossSection(const G4double, const G4MaterialCutsCouple*) { return 0.; }
  virtual G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*) { return 0.; }

 protected:
  // Every concrete subclass must define both: the mean free path of the discrete part and the step
  // limit of the continuous part.
  virtual G4double GetMeanFreePath(const G4Track& aTrack, G4double previousStepSize,
                                   G4ForceCondition* condition) = 0;
  virtual G4double GetContinuousStepLimit(const G4Track& aTrack, G4double previousStepSize,
                                          G4double currentMinimumStep, G4double& currentSafety) = 0;
  // The selection starts as CandidateForSelection; a subclass sets NotCandidateForSelection here
  // when its continuous limit must not be reported as the step's limiter.
  void SetGPILSelection(G4GPILSelection selection) { valueGPILSelection = selection; }
  G4GPILSelection GetGPILSelection() const { return valueGPILSelection; }

 private:
  G4GPILSelection valueGPILSelection = CandidateForSelection;
};

#endif
