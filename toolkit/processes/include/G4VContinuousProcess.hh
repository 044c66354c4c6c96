// G4VContinuousProcess: base of processes that act all along a step (continuous energy loss,
// for example). The subclass limits the step (GetContinuousStepLimit) and changes the track in
// AlongStepDoIt; whether it may be named as the step's limiter is its GPIL selection.
#ifndef G4VContinuousProcess_hh
#define G4VContinuousProcess_hh

#include "G4VProcess.hh"

class G4VContinuousProcess : public G4VProcess {
 public:
  G4VContinuousProcess(const G4String& aName, G4ProcessType aType = fNotDefined);
  G4VContinuousProcess(G4VContinuousProcess&) = default;
  ~G4VContinuousProcess() override = default;
  G4VContinuousProcess& operator=(const G4VContinuousProcess&) = delete;

  G4double AlongStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                 G4double currentMinimumStep,
                                                 G4double& currentSafety,
                                                 G4GPILSelection* selection) override;
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override {
    return pParticleChange;
  }

  G4double PostStepGetPhysicalInteractionLength(const G4Track&, G4double,
                                                G4ForceCondition*) override {
    return -1.0;
  }
  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }

 protected:
  virtual G4double GetContinuousStepLimit(const G4Track& aTrack, G4double previousStepSize,
                                          G4double currentMinimumStep, G4double& currentSafety) = 0;
  void SetGPILSelection(G4GPILSelection selection) { valueGPILSelection = selection; }
  G4GPILSelection GetGPILSelection() const { return valueGPILSelection; }

 private:
  G4GPILSelection valueGPILSelection = CandidateForSelection;
};

#endif
