// Test-only process: a continuous energy loss of a fixed amount per millimetre in any material,
// deposited locally, which brings a particle to rest after T / (dE/dx). It stands in for the
// ionisation of muons until electromagnetic physics is part of detsim, so that muons stop and
// decay at rest.

#ifndef tests_app_ContinuousSlowingDown_hh
#define tests_app_ContinuousSlowingDown_hh

#include "G4Step.hh"
#include "G4Track.hh"
#include "G4VContinuousProcess.hh"

class ContinuousSlowingDown : public G4VContinuousProcess {
 public:
  explicit ContinuousSlowingDown(G4double lossPerLength)
      : G4VContinuousProcess("testSlowingDown", fElectromagnetic), fLossPerLength(lossPerLength) {}

  G4VParticleChange* AlongStepDoIt(const G4Track& track, const G4Step& step) override {
    aParticleChange.Initialize(track);
    const G4double before = step.GetPreStepPoint()->GetKineticEnergy();
    const G4double loss = std::min(before, fLossPerLength * step.GetStepLength());
    aParticleChange.ProposeEnergy(before - loss);
    aParticleChange.ProposeLocalEnergyDeposit(loss);
    return &aParticleChange;
  }

 protected:
  // The step ends where the particle comes to rest, at the latest.
  G4double GetContinuousStepLimit(const G4Track& track, G4double, G4double, G4double&) override {
    return track.GetKineticEnergy() / fLossPerLength;
  }

 private:
  G4double fLossPerLength;
};

#endif
