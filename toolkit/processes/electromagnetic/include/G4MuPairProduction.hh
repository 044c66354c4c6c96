// G4MuPairProduction: "muPairProd", direct e+e- pair production by mu+ and mu-: continuous
// loss for pairs below the production threshold (the positron's cut, at least 4 m_e), an
// e- and an e+ above it, with G4MuPairProductionModel.
#ifndef G4MuPairProduction_hh
#define G4MuPairProduction_hh

#include "G4VEnergyLossProcess.hh"

class G4MuPairProduction : public G4VEnergyLossProcess {
 public:
  explicit G4MuPairProduction(const G4String& processName = "muPairProd");
  ~G4MuPairProduction() override = default;

  G4bool IsApplicable(const G4ParticleDefinition& p) override;
  void ProcessDescription(std::ostream&) const override;

 protected:
  void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                   const G4ParticleDefinition*) override;
};

#endif
