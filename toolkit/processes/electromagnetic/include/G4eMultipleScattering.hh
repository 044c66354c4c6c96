// G4eMultipleScattering: "msc", multiple scattering of e- and e+, with G4UrbanMscModel
// unless another model is set.
#ifndef G4eMultipleScattering_hh
#define G4eMultipleScattering_hh

#include "G4VMultipleScattering.hh"

class G4eMultipleScattering : public G4VMultipleScattering {
 public:
  explicit G4eMultipleScattering(const G4String& processName = "msc");
  ~G4eMultipleScattering() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
