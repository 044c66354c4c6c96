// NucleonInelasticCrossSection: the non-elastic (reaction) cross section of neutrons and
// protons on nuclei, the geometric form pi (R + lambda-bar)^2, R = 1.3 A^(1/3) fm, times
// (1 - V/E_cm) for protons (V the Coulomb barrier of touching spheres, Z e^2 / (R + 1.2 fm))
// and, for neutrons, rising as 1 - exp(-(E - E_1)/3 MeV) above E_1 = 6 A^(-1/3) MeV, which
// stands for the first excited levels. Free nucleons (hydrogen) have no reaction below the
// pion threshold. A simplification of the evaluated data (no resonances; n-C 0.58 b at
// 14 MeV against 0.55 b measured).
#ifndef detail_NucleonInelasticCrossSection_hh
#define detail_NucleonInelasticCrossSection_hh

#include "G4VCrossSectionDataSet.hh"

namespace detail {

class NucleonInelasticCrossSection : public G4VCrossSectionDataSet {
 public:
  NucleonInelasticCrossSection();

  G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z, const G4Material*) override;
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                  const G4Material* mat = nullptr) override;
  void CrossSectionDescription(std::ostream&) const override;
};

}  // namespace detail

#endif
