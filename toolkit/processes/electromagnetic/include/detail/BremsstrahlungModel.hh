// BremsstrahlungModel: a radiative-loss model whose final state is one photon, drawn by
// BremsstrahlungSampler from the couple's spectrum table (modified Tsai angle; the lepton keeps
// the momentum p - k). The electron and muon bremsstrahlung models are this with their own
// cross sections.
#ifndef detail_BremsstrahlungModel_hh
#define detail_BremsstrahlungModel_hh

#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "Randomize.hh"
#include "detail/BremsstrahlungSampler.hh"
#include "detail/RadiativeLossModel.hh"

namespace detail {

template <class RadiativeCrossSection>
class BremsstrahlungModel : public RadiativeLossModel<RadiativeCrossSection> {
 public:
  using RadiativeLossModel<RadiativeCrossSection>::RadiativeLossModel;

  void SampleSecondaries(std::vector<G4DynamicParticle*>* secondaries,
                         const G4MaterialCutsCouple* couple, const G4DynamicParticle* dp, G4double,
                         G4double) override {
    const G4double kineticEnergy = dp->GetKineticEnergy();
    if (!this->Emits(kineticEnergy)) return;
    const BremsstrahlungSampler sampler(this->SpectrumOfCouple(couple), dp->GetMass());
    const RadiativeFinalState state =
        sampler(kineticEnergy, dp->GetMomentumDirection(), *G4Random::getTheEngine());
    if (!(state.photonEnergy > 0.)) return;
    secondaries->push_back(
        new G4DynamicParticle(G4Gamma::Gamma(), state.photonDirection, state.photonEnergy));
    this->fParticleChange->SetProposedKineticEnergy(state.primaryKineticEnergy);
    this->fParticleChange->ProposeMomentumDirection(state.primaryDirection);
  }
};

}  // namespace detail

#endif
