// G4NeutrinoE: the electron neutrino, nu_e (PDG code 12), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4NeutrinoE_hh
#define G4NeutrinoE_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4NeutrinoE : public G4ParticleDefinition {
 public:
  static G4NeutrinoE* Definition();
  static G4NeutrinoE* NeutrinoEDefinition() { return Definition(); }
  static G4NeutrinoE* NeutrinoE() { return Definition(); }

 private:
  G4NeutrinoE();
  ~G4NeutrinoE() override = default;

  static G4NeutrinoE* theInstance;
};

#endif
