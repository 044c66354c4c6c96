// G4VRestProcess: base of processes that act on stopped particles only (capture at rest, for
// example). The time they allow is an exponential draw times the mean life that the subclass
// gives (GetMeanLifeTime); the shortest time among the at-rest processes wins.
#ifndef G4VRestProcess_hh
#define G4VRestProcess_hh

#include "G4VProcess.hh"

class G4VRestProcess : public G4VProcess {
 public:
  G4VRestProcess(const G4String& aName, G4ProcessType aType = fNotDefined);
  G4VRestProcess(G4VRestProcess&) = default;
  ~G4VRestProcess() override = default;
  G4VRestProcess& operator=(const G4VRestProcess&) = delete;

  G4double AtRestGetPhysicalInteractionLength(const G4Track& track,
                                              G4ForceCondition* condition) override;
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override;

  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }
  G4double PostStepGetPhysicalInteractionLength(const G4Track&, G4double,
                                                G4ForceCondition*) override {
    return -1.0;
  }
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }

 protected:
  virtual G4double GetMeanLifeTime(const G4Track& aTrack, G4ForceCondition* condition) = 0;
};

#endif
