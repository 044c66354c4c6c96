// G4PhotoElectricEffect: "phot", photoelectric absorption of photons, with G4PEEffectFluoModel
// unless another model is set. The cross section has the shell edges, so it is computed at
// every step rather than interpolated in a table.
#ifndef G4PhotoElectricEffect_hh
#define G4PhotoElectricEffect_hh

#include "G4VEmProcess.hh"

class G4PhotoElectricEffect : public G4VEmProcess {
 public:
  explicit G4PhotoElectricEffect(const G4String& processName = "phot",
                                 G4ProcessType type = fElectromagnetic);
  ~G4PhotoElectricEffect() override = default;
  G4PhotoElectricEffect(const G4PhotoElectricEffect&) = delete;
  G4PhotoElectricEffect& operator=(const G4PhotoElectricEffect&) = delete;

  G4bool IsApplicable(const G4ParticleDefinition&) final;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
