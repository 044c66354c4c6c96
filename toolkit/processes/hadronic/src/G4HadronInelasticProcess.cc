/*
 * Inelastic hadronic process tied to one particle type given at construction.
 */
#include "G4HadronInelasticProcess.hh"

G4HadronInelasticProcess::G4HadronInelasticProcess(const G4String& processName,
                                                   G4ParticleDefinition* aParticle)
    : G4HadronicProcess(processName, fHadronInelastic), theParticle(aParticle) {}

G4bool G4HadronInelasticProcess::IsApplicable(const G4ParticleDefinition& aParticleType) {
  // Compared by address, so only that exact definition object qualifies.
  return theParticle == &aParticleType;
}
