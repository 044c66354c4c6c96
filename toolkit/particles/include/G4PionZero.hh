// G4PionZero: the neutral pion, pi0 (PDG code 111): PDG 2024 mass and lifetime. Decay table:
// gamma gamma (PDG 2024 branching ratio 0.98823; the Dalitz mode is not modelled, so every
// decay gives two photons).
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4PionZero_hh
#define G4PionZero_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4PionZero : public G4ParticleDefinition {
 public:
  static G4PionZero* Definition();
  static G4PionZero* PionZeroDefinition() { return Definition(); }
  static G4PionZero* PionZero() { return Definition(); }

 private:
  G4PionZero();
  ~G4PionZero() override = default;

  static G4PionZero* theInstance;
};

#endif
