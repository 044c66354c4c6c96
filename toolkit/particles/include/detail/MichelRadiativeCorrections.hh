// First-order QED corrections to the charged-lepton spectrum of polarised muon decay, for
// m_e << m_mu except in the collinear logarithm omega = ln(m_mu/m_e) (T. Kinoshita and
// A. Sirlin, Phys. Rev. 113 (1959) 1652; in the form of A. Arbuzov, Phys. Lett. B 524 (2002)
// 99). With k = alpha/2pi and the asymmetry axis along the spin for mu+ (against it for mu-):
//   d2N/dx dcos ~ x^2 [(3 - 2x) + k f(x) + P cos ((2x - 1) - k g(x))],  x = E/W.
// Integrated, f gives the rate correction k (25/4 - pi^2); the logs in omega cancel.

#ifndef detail_MichelRadiativeCorrections_hh
#define detail_MichelRadiativeCorrections_hh

#include "globals.hh"

namespace detail {

class MichelRadiativeCorrections {
 public:
  MichelRadiativeCorrections(G4double muonMass, G4double electronMass);

  G4double MuonMass() const { return muonMass_; }

  // The correction functions f (isotropic) and g (anisotropic) for 0 < x < 1.
  G4double Isotropic(G4double x) const;
  G4double Anisotropic(G4double x) const;

  // The corrected density above, unnormalised; never negative.
  G4double Density(G4double x, G4double cosTheta, G4double P) const;

  // Draws x in [x0, 1], x0 = m_e/W, and cos(theta) from Density for polarisation degree
  // P <= 1. False only when the rejection loop reached its cap.
  G4bool Sample(G4double P, G4double& x, G4double& cosTheta) const;

  // Spence's dilogarithm Li2(x) for 0 <= x <= 1.
  static G4double Dilogarithm(G4double x);

 private:
  // The function R(x) of Arbuzov's paper, shared by f and g.
  G4double R(G4double x) const;

  G4double muonMass_;
  G4double omega_;
  G4double x0_;
  G4double densityBound_ = 0.0;
};

}  // namespace detail

#endif
