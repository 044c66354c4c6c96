// G4NeutrinoTau: the tau neutrino, nu_tau (PDG code 16), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4NeutrinoTau_hh
#define G4NeutrinoTau_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4NeutrinoTau : public G4ParticleDefinition {
 public:
  static G4NeutrinoTau* Definition();
  static G4NeutrinoTau* NeutrinoTauDefinition() { return Definition(); }
  static G4NeutrinoTau* NeutrinoTau() { return Definition(); }

 private:
  G4NeutrinoTau();
  ~G4NeutrinoTau() override = default;

  static G4NeutrinoTau* theInstance;
};

#endif
