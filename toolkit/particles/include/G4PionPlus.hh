// G4PionPlus: the positive pion, pi+ (PDG code 211): PDG 2024 mass and lifetime. Decay table
// (PDG 2024 branching ratios): mu+ nu_mu 0.999877, e+ nu_e 1.230e-4, both two-body phase space.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4PionPlus_hh
#define G4PionPlus_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4PionPlus : public G4ParticleDefinition {
 public:
  static G4PionPlus* Definition();
  static G4PionPlus* PionPlusDefinition() { return Definition(); }
  static G4PionPlus* PionPlus() { return Definition(); }

 private:
  G4PionPlus();
  ~G4PionPlus() override = default;

  static G4PionPlus* theInstance;
};

#endif
