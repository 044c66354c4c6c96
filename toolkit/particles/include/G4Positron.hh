// G4Positron: the positron, e+ (PDG code -11): PDG 2024 mass and magnetic moment
// (1 + a_e) e hbar / 2m_e; stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Positron_hh
#define G4Positron_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Positron : public G4ParticleDefinition {
 public:
  static G4Positron* Definition();
  static G4Positron* PositronDefinition() { return Definition(); }
  static G4Positron* Positron() { return Definition(); }

 private:
  G4Positron();
  ~G4Positron() override = default;

  static G4Positron* theInstance;
};

#endif
