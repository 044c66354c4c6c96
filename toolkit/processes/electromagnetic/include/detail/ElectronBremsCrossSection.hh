// ElectronBremsCrossSection: the bremsstrahlung photon spectrum k dsigma/dk of electrons (and,
// in this model, positrons) in a material, from 1 keV to 100 TeV, and the integrals the tables
// need: the cross section above a photon cut and the radiative energy loss below it.
// Per atom: the Born cross section for an unscreened point nucleus at any energy (Bethe-Heitler,
// formula 3BN of H.W. Koch and J.W. Motz, Rev. Mod. Phys. 31 (1959) 920) times the Elwert factor
// (ibid., eq. II-6) for the nucleus; the atomic electrons as Z more unit charges; screening as
// the difference between the unscreened and the Thomas-Fermi-Moliere screened high-energy forms
// (Y.-S. Tsai, Rev. Mod. Phys. 46 (1974) 815, eqs. 3.9 and 3.38-3.41; Lrad, L'rad of Table B.2
// for Z < 5); the Coulomb correction f(Z) of Davies, Bethe and Maximon, switched on in ln T
// between 10 and 50 MeV as Seltzer and Berger's tables (At. Data Nucl. Data Tables 35 (1986)
// 345) bring in their high-energy theory. Per material: dielectric suppression
// k^2 / (k^2 + (gamma hbar omega_p)^2) (Ter-Mikaelian). No LPM suppression.
#ifndef detail_ElectronBremsCrossSection_hh
#define detail_ElectronBremsCrossSection_hh

#include <vector>

#include "globals.hh"

class G4Material;

namespace detail {

// What the spectrum needs of one element.
struct BremsElement {
  G4double Z = 0.;
  G4double logZ = 0.;
  G4double gammaScale = 0.;          // gamma = gammaScale * m k / (E E'), screening by the nucleus
  G4double epsilonScale = 0.;        // epsilon = epsilonScale * m k / (E E'), by the electrons
  G4double logScreeningShift = 0.;   // 4 ln c of the nuclear screening rescaling (Z < 5)
  G4double logScreeningShiftE = 0.;  // the same for the electrons
  G4double coulomb = 0.;             // f(Z)
};

BremsElement MakeBremsElement(G4int Z);

// k dsigma/dk per atom (area) for an electron of kinetic energy T emitting a photon of energy
// k, without the medium's dielectric suppression; 0 outside 0 < k < T.
G4double BremsSpectrumPerAtom(const BremsElement& element, G4double kineticEnergy, G4double k);

class ElectronBremsCrossSection {
 public:
  explicit ElectronBremsCrossSection(const G4Material& material);

  // k dsigma/dk summed over the atoms of unit volume, with dielectric suppression (1/length).
  G4double SpectrumPerVolume(G4double kineticEnergy, G4double k) const;
  // Cross section per volume for photons above cut (1/length).
  G4double CrossSectionPerVolume(G4double kineticEnergy, G4double cut) const;
  // Energy radiated per unit length in photons below cut (energy/length); cut >= T gives the
  // total radiative stopping power.
  G4double EnergyLossPerVolume(G4double kineticEnergy, G4double cut) const;

  // The same two integrals per atom of element Z (no dielectric suppression).
  static G4double CrossSectionPerAtom(G4int Z, G4double kineticEnergy, G4double cut);
  static G4double EnergyLossPerAtom(G4int Z, G4double kineticEnergy, G4double cut);

 private:
  std::vector<BremsElement> fElements;
  std::vector<G4double> fAtomDensities;
  G4double fPlasmaEnergy2 = 0.;  // (hbar omega_p)^2
};

}  // namespace detail

#endif
