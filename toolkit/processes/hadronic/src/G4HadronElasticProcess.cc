/*
 * Elastic hadronic process whose description puts its own sentence before the generic
 * hadronic-process description.
 */
#include "G4HadronElasticProcess.hh"

#include <ostream>

G4HadronElasticProcess::G4HadronElasticProcess(const G4String& procName)
    : G4HadronicProcess(procName, fHadronElastic) {}

void G4HadronElasticProcess::ProcessDescription(std::ostream& outFile) const {
  outFile << "Elastic scattering of hadrons on nuclei; ";
  G4HadronicProcess::ProcessDescription(outFile);
}
