// G4HadronicAbsorptionBertini: a negative pion at rest ("hBertiniCaptureAtRest", the name
// Geant4 gives the process): pionic X-ray, then absorption by the nucleus (the Panofsky ratio
// on hydrogen, nucleon pairs in nuclei). Given a particle it serves that one; by default the
// pi-, the only negative hadron of this toolkit.
#ifndef G4HadronicAbsorptionBertini_hh
#define G4HadronicAbsorptionBertini_hh

#include "G4HadronStoppingProcess.hh"

class G4HadronicAbsorptionBertini : public G4HadronStoppingProcess {
 public:
  explicit G4HadronicAbsorptionBertini(G4ParticleDefinition* pdef = nullptr);
  ~G4HadronicAbsorptionBertini() override = default;

  G4bool IsApplicable(const G4ParticleDefinition&) override;
  void ProcessDescription(std::ostream& outFile) const override;

 private:
  const G4ParticleDefinition* pdefApplicable;
};

#endif
