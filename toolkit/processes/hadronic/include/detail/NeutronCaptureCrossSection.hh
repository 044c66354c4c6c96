// NeutronCaptureCrossSection: radiative neutron capture per element, the 1/v law
// sigma(E) = sigma_th sqrt(0.0253 eV / E) from the thermal (2200 m/s) cross sections of
// V.F. Sears, Neutron News 3 (1992) 26 (hydrogen 0.3326 b); 1 b for elements not listed.
// Resonances (and the faster fall above them) are not modelled.
#ifndef detail_NeutronCaptureCrossSection_hh
#define detail_NeutronCaptureCrossSection_hh

#include "G4VCrossSectionDataSet.hh"

namespace detail {

class NeutronCaptureCrossSection : public G4VCrossSectionDataSet {
 public:
  NeutronCaptureCrossSection();

  G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z, const G4Material*) override;
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                  const G4Material* mat = nullptr) override;
  void CrossSectionDescription(std::ostream&) const override;

  static G4double ThermalCrossSection(G4int Z);
};

}  // namespace detail

#endif
