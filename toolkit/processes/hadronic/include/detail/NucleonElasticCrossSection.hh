// NucleonElasticCrossSection: elastic scattering of neutrons and protons, per element.
// Hydrogen: the shape-independent effective-range expansion, sigma = 3 pi / (k^2 + (1/a_t -
// r_t k^2/2)^2) + pi / (k^2 + (1/a_s - r_s k^2/2)^2) with a_t = 5.424 fm, r_t = 1.759 fm,
// a_s = -23.740 fm, r_s = 2.77 fm for n-p (Dumbrajs et al., Nucl. Phys. B 216 (1983) 277),
// which gives 20.4 b (free) at rest, 4.26 b at 1 MeV and 0.69 b at 14.1 MeV; p-p takes the
// nuclear singlet term with a = -7.806 fm, r = 2.794 fm (Coulomb scattering is electromagnetic).
// Nuclei: pi (R + lambda-bar)^2, R = 1.3 A^(1/3) fm, at most 4 pi b^2 with b the free
// scattering length (bound coherent lengths of Sears, Neutron News 3 (1992) 26, for the
// detector's elements; R elsewhere): smooth, without resonances.
#ifndef detail_NucleonElasticCrossSection_hh
#define detail_NucleonElasticCrossSection_hh

#include "G4VCrossSectionDataSet.hh"

namespace detail {

class NucleonElasticCrossSection : public G4VCrossSectionDataSet {
 public:
  NucleonElasticCrossSection();

  G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z, const G4Material*) override;
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                  const G4Material* mat = nullptr) override;
  void CrossSectionDescription(std::ostream&) const override;

  // Nucleon-nucleon elastic cross section at kinetic energy T (lab): n-p or, with
  // identical = true, the nuclear p-p (or n-n) singlet part.
  static G4double NucleonNucleon(G4double T, G4bool identical);
};

}  // namespace detail

#endif
