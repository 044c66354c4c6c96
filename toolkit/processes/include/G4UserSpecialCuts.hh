// G4UserSpecialCuts: applies the track cuts of the current volume's user limits: the maximum
// track length, the maximum global time (turned into a length with the current velocity) and
// the minimum kinetic energy. A track that reaches one of them stops: its kinetic energy is
// deposited and it is left to its at-rest processes.
#ifndef G4UserSpecialCuts_hh
#define G4UserSpecialCuts_hh

#include "G4VProcess.hh"

class G4UserSpecialCuts : public G4VProcess {
 public:
  explicit G4UserSpecialCuts(const G4String& processName = "UserSpecialCut");
  ~G4UserSpecialCuts() override = default;
  G4UserSpecialCuts(const G4UserSpecialCuts&) = delete;
  G4UserSpecialCuts& operator=(const G4UserSpecialCuts&) = delete;

  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;

  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override {
    return -1.0;
  }
  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double, G4double, G4double&,
                                                 G4GPILSelection*) override {
    return -1.0;
  }
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override { return nullptr; }
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override { return nullptr; }
};

#endif
