// G4AntiNeutrinoTau: the tau antineutrino, anti_nu_tau (PDG code -16), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4AntiNeutrinoTau_hh
#define G4AntiNeutrinoTau_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4AntiNeutrinoTau : public G4ParticleDefinition {
 public:
  static G4AntiNeutrinoTau* Definition();
  static G4AntiNeutrinoTau* AntiNeutrinoTauDefinition() { return Definition(); }
  static G4AntiNeutrinoTau* AntiNeutrinoTau() { return Definition(); }

 private:
  G4AntiNeutrinoTau();
  ~G4AntiNeutrinoTau() override = default;

  static G4AntiNeutrinoTau* theInstance;
};

#endif
