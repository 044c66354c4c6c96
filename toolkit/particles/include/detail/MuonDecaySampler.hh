// V-A kinematics of muon decay at rest, mu -> e nu nubar, with the muon polarised. The charged
// lepton follows the Michel distribution with rho = 3/4, eta = 0 (electron mass neglected in
// the matrix element): d2G/dx dcos ~ x^2 [(3 - 2x) + P cos (2x - 1)], x = E / W,
// W = (M^2 + m_e^2) / 2M (L. Michel, Proc. Phys. Soc. A 63 (1950) 514; PDG 2024 review
// "Muon decay parameters"). The neutrinos then follow the full matrix element
// |M|^2 ~ ((p + M s).q_a) (k.q_b), q_a the electron-flavour and q_b the muon-flavour neutrino.

#ifndef detail_MuonDecaySampler_hh
#define detail_MuonDecaySampler_hh

#include "G4LorentzVector.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

class MuonDecaySampler {
 public:
  struct Momenta {
    G4LorentzVector chargedLepton;
    // The neutrino of the charged lepton's flavour (nu_e for mu+, anti_nu_e for mu-).
    G4LorentzVector electronNeutrino;
    // The neutrino of the muon's flavour (anti_nu_mu for mu+, nu_mu for mu-).
    G4LorentzVector muonNeutrino;
  };

  // The muon is at rest. asymmetryAxis is the polarisation for mu+ and minus the polarisation
  // for mu-: the charged lepton prefers its direction. Its length is the degree of
  // polarisation, taken as 1 when longer. False only when a rejection loop reached its cap.
  static G4bool Sample(G4double muonMass, G4double electronMass, const G4ThreeVector& asymmetryAxis,
                       Momenta& out);

  // The Michel density in x and cos(theta) for polarisation degree P, unnormalised.
  static G4double MichelDensity(G4double x, G4double cosTheta, G4double P) {
    return x * x * ((3.0 - 2.0 * x) + P * cosTheta * (2.0 * x - 1.0));
  }
};

}  // namespace detail

#endif
