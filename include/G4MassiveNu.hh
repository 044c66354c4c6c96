// G4MassiveNu: the hypothetical heavy neutral lepton "nu_h" that replaces the muon antineutrino
// in the heavy-neutrino channel of positive-muon decay (G4MuonDecayChannelM). Mass 60 MeV,
// spin 1/2, lepton number -1, PDG code -14 (the code of the antineutrino it replaces); it
// decays within 0.01 ns by phase space into nu_mu and a photon. Definition() and its two
// aliases return the single instance, creating it and its decay table on first use.

#ifndef G4MassiveNu_hh
#define G4MassiveNu_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4MassiveNu : public G4ParticleDefinition {
 public:
  static G4MassiveNu* Definition();
  static G4MassiveNu* MassiveNuDefinition();
  static G4MassiveNu* MassiveNu();

 private:
  G4MassiveNu();
  ~G4MassiveNu() override = default;

  static G4MassiveNu* theInstance;
};

#endif
