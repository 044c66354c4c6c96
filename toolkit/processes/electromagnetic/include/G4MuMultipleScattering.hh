// G4MuMultipleScattering: "muMsc", multiple scattering of muons (applicable, as in Geant4, to
// any long-lived charged particle), with G4UrbanMscModel unless another model is set.
#ifndef G4MuMultipleScattering_hh
#define G4MuMultipleScattering_hh

#include "G4VMultipleScattering.hh"

class G4MuMultipleScattering : public G4VMultipleScattering {
 public:
  explicit G4MuMultipleScattering(const G4String& processName = "muMsc");
  ~G4MuMultipleScattering() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseProcess(const G4ParticleDefinition*) override;
};

#endif
