// PionMinusAbsorptionAtRest: a pi- absorbed from its atomic orbit. On hydrogen,
// pi- p -> pi0 n or gamma n in the Panofsky ratio 1.546 (Spuller et al., Phys. Lett. B 67
// (1977) 479), two-body at rest. On nuclei, absorption on a nucleon pair (as in flight:
// pi- pn -> nn, pi- pp -> pn, the two nucleons sharing m_pi - B nearly back to back, Fermi
// motion and a residual hole excitation), after which the residual nucleus evaporates; for
// carbon the model gives 1.95 neutrons and 0.37 protons per absorption, the fast pair near
// 55 MeV each (the measured neutron spectra: Madey et al., PRC 25 (1982) 3050).
#ifndef detail_PionMinusAbsorptionAtRest_hh
#define detail_PionMinusAbsorptionAtRest_hh

#include "G4HadronicInteraction.hh"

namespace detail {

class PionMinusAbsorptionAtRest : public G4HadronicInteraction {
 public:
  PionMinusAbsorptionAtRest();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;

  static constexpr G4double kPanofskyRatio = 1.546;
};

}  // namespace detail

#endif
