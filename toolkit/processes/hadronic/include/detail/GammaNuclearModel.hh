// GammaNuclearModel: photo-absorption final states. In proportion to the two parts of
// GammaNuclearCrossSection the photon is absorbed by the whole nucleus (giant dipole
// resonance: a compound nucleus, excited by the photon energy, that evaporates a neutron or,
// less often, a proton with an evaporation spectrum, then photons) or by a proton-neutron
// pair (quasi-deuteron: a fast proton and neutron, the residual nucleus de-excited).
#ifndef detail_GammaNuclearModel_hh
#define detail_GammaNuclearModel_hh

#include "G4HadronicInteraction.hh"
#include "detail/ValidityRange.hh"

namespace detail {

class GammaNuclearModel : public G4HadronicInteraction {
 public:
  GammaNuclearModel();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;

 private:
  ValidityRange fRange;
};

}  // namespace detail

#endif
