// MuonPairCrossSection: direct e+e- pair production by muons (or any heavy charged lepton of
// mass m) in a material: the double-differential cross section in the pair energy eps and the
// pair asymmetry rho = (E+ - E-)/eps, its integral over rho, eps dsigma/deps per atom and per
// volume, the cross section above a cut and the energy loss below it. Formulas of
// R.P. Kokoulin and A.A. Petrukhin, Proc. 12th ICRC (1971) vol. 6, A2436, as given by
// D.E. Groom, N.V. Mokhov and S.I. Striganov, At. Data Nucl. Data Tables 78 (2001) 183, sec. 5
// (the terms Phi_e, Phi_mu with L_e, L_mu, Y_e, Y_mu; B = 183), with Z^2 -> Z(Z + zeta) for the
// atomic electrons (Kelner's zeta, ibid.). Limits: 4 m_e <= eps <= E - (3/4) sqrt(e) m Z^1/3,
// |rho| <= (1 - 6 m^2 / (E^2 (1 - v))) sqrt(1 - 4 m_e / eps).
#ifndef detail_MuonPairCrossSection_hh
#define detail_MuonPairCrossSection_hh

#include <vector>

#include "globals.hh"

class G4Material;

namespace detail {

class MuonPairCrossSection {
 public:
  MuonPairCrossSection(const G4Material& material, G4double mass);

  // Largest |rho| for a lepton of total energy E giving the pair eps (0: none).
  G4double MaxAsymmetry(G4double totalEnergy, G4double eps) const;
  // d^2 sigma / (deps drho) * eps / (2/(3 pi) (Z alpha r_e)^2 (1 - v)), before the electron
  // factor: Phi_e + (m_e/m)^2 Phi_mu, for element Z; symmetric in rho.
  G4double AsymmetryDensity(G4double Z, G4double totalEnergy, G4double eps, G4double rho) const;
  // eps dsigma/deps per atom of element Z (area).
  G4double SpectrumPerAtom(G4double Z, G4double kineticEnergy, G4double eps) const;
  G4double SpectrumPerVolume(G4double kineticEnergy, G4double eps) const;
  G4double MinPairEnergy() const;
  G4double MaxPairEnergy(G4double kineticEnergy) const;
  G4double CrossSectionPerVolume(G4double kineticEnergy, G4double cut) const;
  G4double EnergyLossPerVolume(G4double kineticEnergy, G4double cut) const;

  G4double Mass() const { return fMass; }
  const std::vector<G4double>& ElementZ() const { return fZ; }
  const std::vector<G4double>& AtomDensities() const { return fAtomDensities; }

 private:
  G4double fMass;
  std::vector<G4double> fZ;
  std::vector<G4double> fAtomDensities;
};

}  // namespace detail

#endif
