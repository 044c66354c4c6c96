// G4eIonisation: "eIoni", ionisation of e- and e+: continuous loss below the delta-ray
// production threshold and delta rays above it, both from G4MollerBhabhaModel, with
// G4UniversalFluctuation for the fluctuations of the loss.
#ifndef G4eIonisation_hh
#define G4eIonisation_hh

#include "G4VEnergyLossProcess.hh"

class G4eIonisation : public G4VEnergyLossProcess {
 public:
  explicit G4eIonisation(const G4String& name = "eIoni");
  ~G4eIonisation() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*, G4double cut) override;
  void ProcessDescription(std::ostream&) const override;
  using G4VEnergyLossProcess::MinPrimaryEnergy;

 protected:
  void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                   const G4ParticleDefinition*) override;

 private:
  G4bool isElectron = true;
};

#endif
