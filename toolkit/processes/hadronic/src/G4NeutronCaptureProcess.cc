/*
 * Hadronic process of the capture sub-type that applies only to the neutron and adds one line of
 * text before the base description.
 */
#include "G4NeutronCaptureProcess.hh"

#include <ostream>

#include "G4Neutron.hh"

G4NeutronCaptureProcess::G4NeutronCaptureProcess(const G4String& processName)
    : G4HadronicProcess(processName, fCapture) {}

G4bool G4NeutronCaptureProcess::IsApplicable(const G4ParticleDefinition& aParticleType) {
  return &aParticleType == G4Neutron::Neutron();
}

void G4NeutronCaptureProcess::ProcessDescription(std::ostream& outFile) const {
  outFile << "Radiative capture of neutrons; ";
  G4HadronicProcess::ProcessDescription(outFile);
}
