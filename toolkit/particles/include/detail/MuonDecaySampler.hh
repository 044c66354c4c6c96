// V-A kinematics of muon decay at rest, mu -> e nu nubar, with the muon polarised. The charged
// lepton follows the Michel distribution with rho = 3/4, eta = 0 (electron mass neglected in
// the matrix element): d2N/dx dcos ~ x^2 [(3 - 2x) + P cos (2x - 1)], x = E / W,
// W = (M^2 + m_e^2) / 2M (L. Michel, Proc. Phys. Soc. A 63 (1950) 514; PDG 2024 review
// "Muon decay parameters"), or that distribution with its first-order QED corrections. The
// neutrinos then follow the full tree-level matrix element
// |M|^2 ~ ((p + M s).q_a) (k.q_b), q_a the electron-flavour and q_b the muon-flavour neutrino.

#ifndef detail_MuonDecaySampler_hh
#define detail_MuonDecaySampler_hh

#include "G4DecayProducts.hh"
#include "G4LorentzVector.hh"
#include "G4ParticleDefinition.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

class MichelRadiativeCorrections;

class MuonDecaySampler {
 public:
  // New products of the decay at rest of parent, of mass muonMass, into daughters[0..2]: the
  // charged lepton, the electron-flavour and the muon-flavour neutrino, with the parent's
  // polarisation given. With corrections (made for muonMass) the charged lepton comes from the
  // radiatively corrected spectrum. nullptr, with a warning, if sampling fails.
  static G4DecayProducts* Decay(const G4ParticleDefinition* parent, G4double muonMass,
                                G4ParticleDefinition* const* daughters,
                                const G4ThreeVector& polarization,
                                const MichelRadiativeCorrections* corrections);

  struct Momenta {
    G4LorentzVector chargedLepton;
    // The neutrino of the charged lepton's flavour (nu_e for mu+, anti_nu_e for mu-).
    G4LorentzVector electronNeutrino;
    // The neutrino of the muon's flavour (anti_nu_mu for mu+, nu_mu for mu-).
    G4LorentzVector muonNeutrino;
  };

 private:
  // The muon is at rest. asymmetryAxis is the polarisation for mu+ and minus the polarisation
  // for mu-: the charged lepton prefers its direction. Its length is the degree of
  // polarisation, taken as 1 when longer. False only when a rejection loop reached its cap.
  static G4bool Sample(G4double muonMass, G4double electronMass, const G4ThreeVector& asymmetryAxis,
                       Momenta& out);

  // The same with the charged lepton drawn from the radiatively corrected spectrum; the
  // photon is not produced, its energy goes to the neutrino pair.
  static G4bool Sample(const MichelRadiativeCorrections& corrections, G4double electronMass,
                       const G4ThreeVector& asymmetryAxis, Momenta& out);
};

}  // namespace detail

#endif
