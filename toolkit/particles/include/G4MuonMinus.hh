// G4MuonMinus: the negative muon, mu- (PDG code 13): PDG 2024 mass, lifetime and magnetic
// moment -(1 + a_mu) e hbar / 2m_mu. Decay table: mu- -> e- anti_nu_e nu_mu (100 %, V-A).
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4MuonMinus_hh
#define G4MuonMinus_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4MuonMinus : public G4ParticleDefinition {
 public:
  static G4MuonMinus* Definition();
  static G4MuonMinus* MuonMinusDefinition() { return Definition(); }
  static G4MuonMinus* MuonMinus() { return Definition(); }

 private:
  G4MuonMinus();
  ~G4MuonMinus() override = default;

  static G4MuonMinus* theInstance;
};

#endif
