// G4NeutrinoMu: the muon neutrino, nu_mu (PDG code 14), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4NeutrinoMu_hh
#define G4NeutrinoMu_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4NeutrinoMu : public G4ParticleDefinition {
 public:
  static G4NeutrinoMu* Definition();
  static G4NeutrinoMu* NeutrinoMuDefinition() { return Definition(); }
  static G4NeutrinoMu* NeutrinoMu() { return Definition(); }

 private:
  G4NeutrinoMu();
  ~G4NeutrinoMu() override = default;

  static G4NeutrinoMu* theInstance;
};

#endif
