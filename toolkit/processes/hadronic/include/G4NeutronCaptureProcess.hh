// G4NeutronCaptureProcess: radiative capture of neutrons ("nCapture"), a G4HadronicProcess of
// sub-type fCapture applicable to the neutron.
#ifndef G4NeutronCaptureProcess_hh
#define G4NeutronCaptureProcess_hh

#include "G4HadronicProcess.hh"

class G4NeutronCaptureProcess : public G4HadronicProcess {
 public:
  explicit G4NeutronCaptureProcess(const G4String& processName = "nCapture");
  ~G4NeutronCaptureProcess() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& aParticleType) override;
  void ProcessDescription(std::ostream& outFile) const override;
};

#endif
