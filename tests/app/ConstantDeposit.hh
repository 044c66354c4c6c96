// Test-only process: a continuous energy deposit of a fixed amount per millimetre of path, with
// no change to the particle, so that a charged geantino marks every volume it crosses. It stands
// in for ionisation until electromagnetic physics is part of detsim.

#ifndef tests_app_ConstantDeposit_hh
#define tests_app_ConstantDeposit_hh

#include <cfloat>

#include "G4Step.hh"
#include "G4VContinuousProcess.hh"

class ConstantDeposit : public G4VContinuousProcess {
 public:
  explicit ConstantDeposit(G4double depositPerLength)
      : G4VContinuousProcess("constantDeposit"), fDepositPerLength(depositPerLength) {}

  G4VParticleChange* AlongStepDoIt(const G4Track& track, const G4Step& step) override {
    aParticleChange.Initialize(track);
    aParticleChange.ProposeLocalEnergyDeposit(fDepositPerLength * step.GetStepLength());
    return &aParticleChange;
  }

 protected:
  G4double GetContinuousStepLimit(const G4Track&, G4double, G4double, G4double&) override {
    return DBL_MAX;
  }

 private:
  G4double fDepositPerLength;
};

#endif
