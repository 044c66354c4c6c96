// G4AntiNeutrinoE: the electron antineutrino, anti_nu_e (PDG code -12), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4AntiNeutrinoE_hh
#define G4AntiNeutrinoE_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4AntiNeutrinoE : public G4ParticleDefinition {
 public:
  static G4AntiNeutrinoE* Definition();
  static G4AntiNeutrinoE* AntiNeutrinoEDefinition() { return Definition(); }
  static G4AntiNeutrinoE* AntiNeutrinoE() { return Definition(); }

 private:
  G4AntiNeutrinoE();
  ~G4AntiNeutrinoE() override = default;

  static G4AntiNeutrinoE* theInstance;
};

#endif
