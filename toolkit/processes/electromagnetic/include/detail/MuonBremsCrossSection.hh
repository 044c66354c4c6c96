// MuonBremsCrossSection: bremsstrahlung of muons (or any heavy charged lepton of mass m) on the
// nuclei and atomic electrons of a material: eps dsigma/deps per atom and per volume, the
// cross section above a photon cut and the energy loss below it. Formulas of S.R. Kelner,
// R.P. Kokoulin and A.A. Petrukhin, Phys. Atom. Nucl. 60 (1997) 576, as summarised by
// D.E. Groom, N.V. Mokhov and S.I. Striganov, At. Data Nucl. Data Tables 78 (2001) 183, sec. 4:
// screened nucleus of finite size (B = 183, D_n = 1.54 A^0.27; hydrogen B = 202.4) and atomic
// electrons (B' = 1429; hydrogen 446) with their own kinematic limit, from the exact
// two-body threshold of mu e -> mu e gamma. Upper limit on a nucleus:
// E - (3/4) sqrt(e) m Z^1/3.
#ifndef detail_MuonBremsCrossSection_hh
#define detail_MuonBremsCrossSection_hh

#include <vector>

#include "globals.hh"

class G4Material;

namespace detail {

struct MuonBremsElement {
  G4double Z = 0.;
  G4double Z13 = 0.;
  G4double nuclearSize = 0.;  // D_n^(1 - 1/Z)
  G4double B = 183.;
  G4double Bprime = 1429.;
};

MuonBremsElement MakeMuonBremsElement(G4int Z, G4double massNumber);

class MuonBremsCrossSection {
 public:
  MuonBremsCrossSection(const G4Material& material, G4double mass);

  // eps dsigma/deps per atom (area) for a lepton of kinetic energy T emitting a photon eps.
  G4double SpectrumPerAtom(const MuonBremsElement& element, G4double kineticEnergy,
                           G4double eps) const;
  // Summed over the atoms of unit volume (1/length).
  G4double SpectrumPerVolume(G4double kineticEnergy, G4double eps) const;
  // The largest photon energy on any element of the material.
  G4double MaxPhotonEnergy(G4double kineticEnergy) const;
  G4double CrossSectionPerVolume(G4double kineticEnergy, G4double cut) const;
  G4double EnergyLossPerVolume(G4double kineticEnergy, G4double cut) const;

 private:
  G4double NuclearLimit(const MuonBremsElement& element, G4double totalEnergy) const;

  G4double fMass;
  std::vector<MuonBremsElement> fElements;
  std::vector<G4double> fAtomDensities;
};

}  // namespace detail

#endif
