// G4MuonDecayChannelM: muon decay with a massive neutral lepton: mu+ -> e+ nu_h nu_e, where the
// heavy neutrino nu_h (G4MassiveNu) takes the place of anti_nu_mu, and mu- -> e- anti_nu_e
// nu_mu. The tree-level V-A matrix element |M|^2 ~ (p_e.p_h) ((p_mu - M s).p_nue) keeps the mass
// m of daughter 1 (R. E. Shrock, Phys. Rev. D 24 (1981) 1275); the charged lepton and daughter
// 2 are massless in the kinematics. It is sampled in three rejection steps: the charged
// lepton's energy and angle to a reference axis (for m = 0 the Michel spectrum), daughter 1's
// energy, then its polar angle. A random rotation of the whole event makes the decay isotropic.

#ifndef G4MuonDecayChannelM_hh
#define G4MuonDecayChannelM_hh

#include "G4VDecayChannel.hh"
#include "globals.hh"

class G4DecayProducts;

class G4MuonDecayChannelM : public G4VDecayChannel {
 public:
  // Daughters e+, nu_h, nu_e for "mu+" and e-, anti_nu_e, nu_mu for "mu-"; any other parent
  // leaves the channel without parent and daughters.
  G4MuonDecayChannelM(const G4String& theParentName, G4double theBR);
  ~G4MuonDecayChannelM() override = default;

  // The products of the parent at rest with its PDG mass, in its rest frame (the argument is
  // not used); nullptr, with a warning, when the channel has no daughters or a rejection loop
  // reaches its trial cap.
  G4DecayProducts* DecayIt(G4double) override;

  // a^2 + b^2 - 2 a d. tvar(M, 0, E) = M^2 - 2 M E is the squared invariant mass of daughters 1
  // and 2 together when the (massless) charged lepton carries the energy E.
  static G4double tvar(G4double a, G4double b, G4double d) { return a * a + b * b - 2.0 * a * d; }
};

#endif
