// G4MuIonisation: "muIoni", ionisation of mu+ and mu-: G4BraggModel below 0.2 MeV,
// G4BetheBlochModel up to 1 GeV and G4MuBetheBlochModel (with the radiative correction of the
// delta-ray spectrum) above, joined continuously; G4UniversalFluctuation for the fluctuations.
#ifndef G4MuIonisation_hh
#define G4MuIonisation_hh

#include "G4VEnergyLossProcess.hh"

class G4MuIonisation : public G4VEnergyLossProcess {
 public:
  explicit G4MuIonisation(const G4String& name = "muIoni");
  ~G4MuIonisation() override = default;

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
