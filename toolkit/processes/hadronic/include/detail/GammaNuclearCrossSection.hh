// GammaNuclearCrossSection: photo-absorption by nuclei up to 200 MeV, per element: the giant
// dipole resonance as Lorentzians, sigma_0 / (1 + ((E^2 - E_0^2)/(E Gamma))^2), and the
// quasi-deuteron cross section L (NZ/A) sigma_d(E) exp(-D/E), L = 6.5, D = 60 MeV (Chadwick et
// al., PRC 44 (1991) 814), sigma_d = 61.2 mb (E - 2.224)^1.5 / E^3 (E in MeV), both zero
// below the nucleus' lowest nucleon separation energy. Lorentzian parameters: Dietrich and
// Berman, At. Data Nucl. Data Tables 38 (1988) 199, for 127I (two components), 133Cs and 90Zr;
// other nuclei the systematics of Berman and Fultz, Rev. Mod. Phys. 47 (1975) 713:
// E_0 = 31.2 A^(-1/3) + 20.6 A^(-1/6) MeV, Gamma = 5 MeV, and the Thomas-Reiche-Kuhn sum
// 60 NZ/A mb MeV (times 1.2) for the integral. Pion photoproduction (above 140 MeV) is not
// included; hydrogen has no photonuclear cross section here.
#ifndef detail_GammaNuclearCrossSection_hh
#define detail_GammaNuclearCrossSection_hh

#include "G4VCrossSectionDataSet.hh"

namespace detail {

class GammaNuclearCrossSection : public G4VCrossSectionDataSet {
 public:
  GammaNuclearCrossSection();

  G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z, const G4Material*) override;
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                  const G4Material* mat = nullptr) override;
  void CrossSectionDescription(std::ostream&) const override;

  // The two parts for the nucleus (Z, A) at photon energy E.
  static G4double GiantDipole(G4int Z, G4int A, G4double E);
  static G4double QuasiDeuteron(G4int Z, G4int A, G4double E);
};

}  // namespace detail

#endif
