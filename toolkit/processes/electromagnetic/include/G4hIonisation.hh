// G4hIonisation: "hIoni", ionisation of charged hadrons (pions, kaons, protons, antiprotons):
// G4BraggModel below 2 MeV per proton mass (scaled by the particle's mass) and
// G4BetheBlochModel above, joined continuously; delta rays above the cut;
// G4UniversalFluctuation for the fluctuations of the loss.
#ifndef G4hIonisation_hh
#define G4hIonisation_hh

#include "G4VEnergyLossProcess.hh"

class G4hIonisation : public G4VEnergyLossProcess {
 public:
  explicit G4hIonisation(const G4String& name = "hIoni");
  ~G4hIonisation() override = default;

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
