// BetheHeitlerElement: what pair production needs of one element, and Tsai's screened
// Bethe-Heitler terms (Y.-S. Tsai, Rev. Mod. Phys. 46 (1974) 815, eqs. 3.9 and 3.38-3.41, with
// the Thomas-Fermi screening functions phi1, phi2 of the nucleus and psi1, psi2 of the atomic
// electrons). For Z <= 4, Tsai's Hartree-Fock values of L_rad and L'_rad (his Table B.2) replace
// the Thomas-Fermi ones by rescaling the screening radius. The Coulomb correction is that of
// Davies, Bethe and Maximon (Phys. Rev. 93 (1954) 788) in Tsai's fit, eq. 3.3.
// The positron takes the fraction x of the photon energy E; per unit x, in units 4 alpha r_e^2,
//   d sigma / dx = Z^2 [A (n1 - f) + B (n2 - f)] + Z [A e1 + B e2],
//   A = x^2 + (1 - x)^2, B = 2/3 x (1 - x),
// n1,2 = phi1,2(gamma) / 4 - ln Z^(1/3), e1,2 = psi1,2(epsilon) / 4 - ln Z^(2/3),
// gamma = 100 m / (E x (1 - x) Z^(1/3)), epsilon = 100 m / (E x (1 - x) Z^(2/3)).
#ifndef detail_BetheHeitlerElement_hh
#define detail_BetheHeitlerElement_hh

#include "globals.hh"

namespace detail {

struct BetheHeitlerElement {
  G4double Z = 0.;
  G4double nuclearScreening = 0.;   // Z^(1/3), or Tsai's equivalent for Z <= 4
  G4double electronScreening = 0.;  // Z^(2/3), or Tsai's equivalent for Z <= 4
  G4double logNuclearScreening = 0.;
  G4double logElectronScreening = 0.;
  G4double coulomb = 0.;  // f(Z)
  G4double nucleusMass = 0.;
};

// Z = 1-100; nucleusMass takes the recoil momentum in the final state.
BetheHeitlerElement BuildBetheHeitlerElement(G4int Z, G4double nucleusMass);

// The screened terms n1, n2 (nuclear field) and e1, e2 (electron field) at positron fraction x.
struct ScreenedPairTerms {
  G4double nuclear1;
  G4double nuclear2;
  G4double electron1;
  G4double electron2;
};
ScreenedPairTerms ComputeScreenedPairTerms(const BetheHeitlerElement& element,
                                           G4double photonEnergy, G4double x);

}  // namespace detail

#endif
