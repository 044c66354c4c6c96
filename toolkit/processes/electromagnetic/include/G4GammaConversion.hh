// G4GammaConversion: "conv", conversion of a photon into an e+e- pair in the field of a nucleus
// or of the atomic electrons, with G4BetheHeitlerModel unless another model is set; its table
// starts at the threshold 2 m c^2.
#ifndef G4GammaConversion_hh
#define G4GammaConversion_hh

#include "G4VEmProcess.hh"

class G4GammaConversion : public G4VEmProcess {
 public:
  explicit G4GammaConversion(const G4String& processName = "conv",
                             G4ProcessType type = fElectromagnetic);
  ~G4GammaConversion() override = default;
  G4GammaConversion(const G4GammaConversion&) = delete;
  G4GammaConversion& operator=(const G4GammaConversion&) = delete;

  G4bool IsApplicable(const G4ParticleDefinition&) final;
  G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
