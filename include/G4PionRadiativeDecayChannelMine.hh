// G4PionRadiativeDecayChannelMine: radiative decay of a charged pion, pi+ -> e+ nu_e gamma (and
// pi- -> e- anti_nu_e gamma). The photon and lepton energy fractions x = 2 E_gamma / M and
// y = 2 E_e / M follow the rate d2G/dx dy, in units of G(pi -> e nu), of inner bremsstrahlung
// (alpha / 2 pi), the structure-dependent terms SD+ and SD- ((alpha / 8 pi) (M / f_pi)^2
// (F_V +- F_A)^2 / r, r = (m_e / M)^2) and their interference ((alpha / 2 pi) (M / f_pi)
// (F_V +- F_A)), with F_V = 0.0259, F_A = 0.0117 and f_pi = 130.4 MeV (form factors of the
// PIBETA analysis, M. Bychkov et al., Phys. Rev. Lett. 103 (2009) 051802). Where the infrared
// and collinear singularities of inner bremsstrahlung make the rate diverge it is capped at a
// fixed bound. Only the charged lepton and the photon are produced; the neutrino, which the
// detector never sees, is implied by the balance.

#ifndef G4PionRadiativeDecayChannelMine_hh
#define G4PionRadiativeDecayChannelMine_hh

#include "G4VDecayChannel.hh"
#include "globals.hh"

class G4DecayProducts;

class G4PionRadiativeDecayChannelMine : public G4VDecayChannel {
 public:
  // Daughters e+, gamma, nu_e for "pi+" and e-, gamma, anti_nu_e for "pi-"; any other parent
  // leaves the channel without parent and daughters.
  G4PionRadiativeDecayChannelMine(const G4String& theParentName, G4double theBR);
  ~G4PionRadiativeDecayChannelMine() override = default;

  // The charged lepton and the photon of the parent at rest with its PDG mass, in its rest
  // frame (the argument is not used); nullptr, with a warning, when the channel has no
  // daughters or the sampling reaches its trial cap.
  G4DecayProducts* DecayIt(G4double) override;

 private:
  // d2G/dx dy at photon fraction x and lepton fraction y inside the Dalitz region (x + y > 1).
  G4double Rate(G4double x, G4double y) const;

  // Electron to pion mass ratio.
  const G4double beta = 0.0036612;
  // Coefficients of the rate: inner bremsstrahlung, SD+, SD- and the two interference terms.
  const G4double cib = 0.00116141;
  const G4double csdp = 0.0345055;
  const G4double csdm = 0.00514122;
  const G4double cif1 = 4.63543e-05;
  const G4double cif2 = 1.78928e-05;
  // The cap of the rate: the sampling follows min(rate, rateBound).
  const G4double rateBound = 17000.0;
  // Photon-fraction limits at the lepton fraction of the current trial.
  G4double xl = 0.0;
  G4double xu = 0.0;
};

#endif
