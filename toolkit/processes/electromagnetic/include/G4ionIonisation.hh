// G4ionIonisation: "ionIoni", ionisation of alpha particles and other ions: G4BraggModel (named
// "BraggIon") below 2 MeV per proton mass and G4BetheBlochModel above, both with Barkas'
// effective charge, which makes a slow ion lose less than its bare charge would; delta rays
// above the cut; G4UniversalFluctuation for the fluctuations.
#ifndef G4ionIonisation_hh
#define G4ionIonisation_hh

#include "G4VEnergyLossProcess.hh"

class G4ionIonisation : public G4VEnergyLossProcess {
 public:
  explicit G4ionIonisation(const G4String& name = "ionIoni");
  ~G4ionIonisation() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*, G4double cut) override;
  void ProcessDescription(std::ostream&) const override;
  using G4VEnergyLossProcess::MinPrimaryEnergy;

 protected:
  void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                   const G4ParticleDefinition*) override;

 private:
  G4double mass = 0.;
};

#endif
