// G4MuonPlus: the positive muon, mu+ (PDG code -13): PDG 2024 mass, lifetime and magnetic
// moment (1 + a_mu) e hbar / 2m_mu. Decay table: mu+ -> e+ nu_e anti_nu_mu (100 %, V-A).
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4MuonPlus_hh
#define G4MuonPlus_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4MuonPlus : public G4ParticleDefinition {
 public:
  static G4MuonPlus* Definition();
  static G4MuonPlus* MuonPlusDefinition() { return Definition(); }
  static G4MuonPlus* MuonPlus() { return Definition(); }

 private:
  G4MuonPlus();
  ~G4MuonPlus() override = default;

  static G4MuonPlus* theInstance;
};

#endif
