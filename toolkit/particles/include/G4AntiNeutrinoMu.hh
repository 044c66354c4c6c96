// G4AntiNeutrinoMu: the muon antineutrino, anti_nu_mu (PDG code -14), massless and stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4AntiNeutrinoMu_hh
#define G4AntiNeutrinoMu_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4AntiNeutrinoMu : public G4ParticleDefinition {
 public:
  static G4AntiNeutrinoMu* Definition();
  static G4AntiNeutrinoMu* AntiNeutrinoMuDefinition() { return Definition(); }
  static G4AntiNeutrinoMu* AntiNeutrinoMu() { return Definition(); }

 private:
  G4AntiNeutrinoMu();
  ~G4AntiNeutrinoMu() override = default;

  static G4AntiNeutrinoMu* theInstance;
};

#endif
