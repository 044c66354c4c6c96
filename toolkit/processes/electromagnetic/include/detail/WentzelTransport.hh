// WentzelTransport: the first and second transport cross sections per unit volume of a material
// for a charged particle, from the screened Rutherford (Wentzel) cross section
// dsigma/dOmega = (z Z r_e m_e c^2 / (p beta c))^2 / (1 - cos theta + 2A)^2 with Moliere's
// screening parameter A = (hbar / (2 p a_TF))^2 (1.13 + 3.76 (alpha z Z / beta)^2),
// a_TF = 0.885 a_0 Z^-1/3 (G. Moliere, Z. Naturforsch. 2a (1947) 133), Z^2 -> Z(Z+1) for the
// atomic electrons. sigma_l = integral of (1 - P_l(cos theta)) dsigma, in closed form. No spin
// (Mott) factor. Multiple scattering takes lambda1 = 1/sigma_1 and kappa = sigma_2 / sigma_1.
#ifndef detail_WentzelTransport_hh
#define detail_WentzelTransport_hh

#include <vector>

#include "globals.hh"

class G4Material;

namespace detail {

struct TransportCrossSections {
  G4double first = 0.;   // 1/lambda1 (1/length)
  G4double second = 0.;  // 1/lambda2 (1/length)
};

class WentzelTransport {
 public:
  WentzelTransport(const G4Material& material, G4double mass, G4double charge);

  TransportCrossSections PerVolume(G4double kineticEnergy) const;

 private:
  G4double fMass;
  G4double fCharge2;
  std::vector<G4double> fZ;
  std::vector<G4double> fAtomDensities;
};

}  // namespace detail

#endif
