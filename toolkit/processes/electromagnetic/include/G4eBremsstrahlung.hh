// G4eBremsstrahlung: "eBrem", bremsstrahlung of e- and e+: photons below the production
// threshold make a continuous radiative loss (summed into eIoni's dE/dx and range), harder ones
// are emitted as discrete photons. One analytic model covers all energies
// (detail::ElectronBremsModel).
#ifndef G4eBremsstrahlung_hh
#define G4eBremsstrahlung_hh

#include "G4VEnergyLossProcess.hh"

class G4eBremsstrahlung : public G4VEnergyLossProcess {
 public:
  explicit G4eBremsstrahlung(const G4String& name = "eBrem");
  ~G4eBremsstrahlung() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                   const G4ParticleDefinition*) override;
};

#endif
