// G4ComptonScattering: "compt", incoherent scattering of photons on atomic electrons, with
// G4KleinNishinaModel unless another model is set.
#ifndef G4ComptonScattering_hh
#define G4ComptonScattering_hh

#include "G4VEmProcess.hh"

class G4ComptonScattering : public G4VEmProcess {
 public:
  explicit G4ComptonScattering(const G4String& processName = "compt",
                               G4ProcessType type = fElectromagnetic);
  ~G4ComptonScattering() override = default;
  G4ComptonScattering(const G4ComptonScattering&) = delete;
  G4ComptonScattering& operator=(const G4ComptonScattering&) = delete;

  G4bool IsApplicable(const G4ParticleDefinition&) final;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
