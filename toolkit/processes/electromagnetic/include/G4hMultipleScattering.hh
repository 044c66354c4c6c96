// G4hMultipleScattering: "msc", multiple scattering of charged hadrons and ions, with
// G4UrbanMscModel unless another model is set.
#ifndef G4hMultipleScattering_hh
#define G4hMultipleScattering_hh

#include "G4VMultipleScattering.hh"

class G4hMultipleScattering : public G4VMultipleScattering {
 public:
  explicit G4hMultipleScattering(const G4String& processName = "msc");
  ~G4hMultipleScattering() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
