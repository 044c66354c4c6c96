// G4MuonMinusCapture: the mu- at rest ("muMinusCaptureAtRest"): muonic X-ray, then decay in
// orbit or nuclear capture with the element's rates, at a time drawn from the muonic atom's
// lifetime. The capture model may be replaced by another one.
#ifndef G4MuonMinusCapture_hh
#define G4MuonMinusCapture_hh

#include "G4HadronStoppingProcess.hh"

class G4MuonMinusCapture : public G4HadronStoppingProcess {
 public:
  explicit G4MuonMinusCapture(G4HadronicInteraction* hiptr = nullptr);
  ~G4MuonMinusCapture() override = default;

  G4bool IsApplicable(const G4ParticleDefinition&) override;
  void ProcessDescription(std::ostream& outFile) const override;
};

#endif
