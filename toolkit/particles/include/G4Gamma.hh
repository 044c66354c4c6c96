// G4Gamma: the photon, gamma (PDG code 22): massless, spin 1, P = C = -1; stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Gamma_hh
#define G4Gamma_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Gamma : public G4ParticleDefinition {
 public:
  static G4Gamma* Definition();
  static G4Gamma* GammaDefinition() { return Definition(); }
  static G4Gamma* Gamma() { return Definition(); }

 private:
  G4Gamma();
  ~G4Gamma() override = default;

  static G4Gamma* theInstance;
};

#endif
