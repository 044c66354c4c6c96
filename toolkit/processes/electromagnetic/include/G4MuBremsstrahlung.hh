// G4MuBremsstrahlung: "muBrems", bremsstrahlung of mu+ and mu-: continuous radiative loss
// below the photon production threshold, discrete photons above it, with
// G4MuBremsstrahlungModel.
#ifndef G4MuBremsstrahlung_hh
#define G4MuBremsstrahlung_hh

#include "G4VEnergyLossProcess.hh"

class G4MuBremsstrahlung : public G4VEnergyLossProcess {
 public:
  explicit G4MuBremsstrahlung(const G4String& processName = "muBrems");
  ~G4MuBremsstrahlung() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                   const G4ParticleDefinition*) override;
};

#endif
