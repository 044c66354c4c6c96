// G4eplusAnnihilation: "annihil", annihilation of a positron with an atomic electron into two
// photons, in flight (the integral method follows the cross section, which grows as the
// positron slows down) and at rest, at once when the positron stops, with G4eeToTwoGammaModel
// unless another model is set.
#ifndef G4eplusAnnihilation_hh
#define G4eplusAnnihilation_hh

#include "G4VEmProcess.hh"

class G4eplusAnnihilation : public G4VEmProcess {
 public:
  explicit G4eplusAnnihilation(const G4String& name = "annihil");
  ~G4eplusAnnihilation() override = default;
  G4eplusAnnihilation(const G4eplusAnnihilation&) = delete;
  G4eplusAnnihilation& operator=(const G4eplusAnnihilation&) = delete;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  G4double AtRestGetPhysicalInteractionLength(const G4Track& track,
                                              G4ForceCondition* condition) override;
  G4VParticleChange* AtRestDoIt(const G4Track& track, const G4Step& stepData) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
