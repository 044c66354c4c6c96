// G4PionMinus: the negative pion, pi- (PDG code -211): PDG 2024 mass and lifetime. Decay
// table (PDG 2024 branching ratios): mu- anti_nu_mu 0.999877, e- anti_nu_e 1.230e-4, both
// two-body phase space.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4PionMinus_hh
#define G4PionMinus_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4PionMinus : public G4ParticleDefinition {
 public:
  static G4PionMinus* Definition();
  static G4PionMinus* PionMinusDefinition() { return Definition(); }
  static G4PionMinus* PionMinus() { return Definition(); }

 private:
  G4PionMinus();
  ~G4PionMinus() override = default;

  static G4PionMinus* theInstance;
};

#endif
