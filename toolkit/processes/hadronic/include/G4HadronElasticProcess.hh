// G4HadronElasticProcess: elastic scattering of hadrons on nuclei ("hadElastic"), a
// G4HadronicProcess of sub-type fHadronElastic: the projectile goes on with a new energy and
// direction, the target nucleus recoils.
#ifndef G4HadronElasticProcess_hh
#define G4HadronElasticProcess_hh

#include "G4HadronicProcess.hh"

class G4HadronElasticProcess : public G4HadronicProcess {
 public:
  explicit G4HadronElasticProcess(const G4String& procName = "hadElastic");
  ~G4HadronElasticProcess() override = default;

  void ProcessDescription(std::ostream& outFile) const override;
};

#endif
