// G4HadronInelasticProcess: the inelastic hadronic process of one particle ("pi+Inelastic",
// "neutronInelastic", "photonNuclear", ...): a G4HadronicProcess of sub-type fHadronInelastic
// applicable to that particle only.
#ifndef G4HadronInelasticProcess_hh
#define G4HadronInelasticProcess_hh

#include "G4HadronicProcess.hh"

class G4HadronInelasticProcess : public G4HadronicProcess {
 public:
  G4HadronInelasticProcess(const G4String& processName, G4ParticleDefinition* aParticle);
  ~G4HadronInelasticProcess() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& aParticleType) override;

 private:
  const G4ParticleDefinition* theParticle;
};

#endif
