// G4SteppingVerbose: the standard /tracking/verbose printout. Level 1 prints a banner per track
// and one line per step in Geant4's columns (Step#, X, Y, Z, KineE, dEStep, StepLeng,
// TrakLeng, Volume, Process), with every quantity in its best unit; level 2 adds the secondaries
// of each step.
#ifndef G4SteppingVerbose_hh
#define G4SteppingVerbose_hh

#include "G4VSteppingVerbose.hh"

class G4SteppingVerbose : public G4VSteppingVerbose {
 public:
  G4SteppingVerbose() = default;
  ~G4SteppingVerbose() override = default;

  G4VSteppingVerbose* Clone() override { return new G4SteppingVerbose; }

  void NewStep() override {}
  void AtRestDoItInvoked() override {}
  void AlongStepDoItAllDone() override {}
  void PostStepDoItAllDone() override {}
  void AlongStepDoItOneByOne() override {}
  void PostStepDoItOneByOne() override {}
  void StepInfo() override;
  void TrackingStarted() override;
  void DPSLStarted() override {}
  void DPSLUserLimit() override {}
  void DPSLPostStep() override {}
  void DPSLAlongStep() override {}
  void VerboseTrack() override;
  void VerboseParticleChange() override {}
  // The one step line; StepInfo and TrackingStarted use it.
  virtual void ShowStep() const;

  // Significant digits of the printed values (4 by default).
  static void UseBestUnit(G4int prec = 4) { bestUnitPrecision = prec; }
  static G4int BestUnitPrecision() { return bestUnitPrecision; }

 private:
  void PrintStepLine(const char* processName) const;

  static G4int bestUnitPrecision;
};

#endif
