// G4RayleighScattering: "Rayl", coherent scattering of photons on atoms, with
// G4LivermoreRayleighModel unless another model is set.
#ifndef G4RayleighScattering_hh
#define G4RayleighScattering_hh

#include "G4VEmProcess.hh"

class G4RayleighScattering : public G4VEmProcess {
 public:
  explicit G4RayleighScattering(const G4String& processName = "Rayl",
                                G4ProcessType type = fElectromagnetic);
  ~G4RayleighScattering() override = default;
  G4RayleighScattering(const G4RayleighScattering&) = delete;
  G4RayleighScattering& operator=(const G4RayleighScattering&) = delete;

  G4bool IsApplicable(const G4ParticleDefinition&) final;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
