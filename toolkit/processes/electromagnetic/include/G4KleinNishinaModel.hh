// G4KleinNishinaModel: Compton scattering on the electrons of an atom. The cross section per
// atom is Klein-Nishina's (Z. Phys. 52 (1929) 853) weighted with the incoherent scattering
// function S(q, Z), which suppresses scattering on bound electrons at small momentum transfer,
// with XCOM's radiative correction (detail::ComptonCrossSectionPerAtom). The final state is
// Klein-Nishina's, sampled by Butcher and Messel with S(q, Z) rejection (detail::ComptonSampler);
// the electron takes the rest of the energy and momentum (no Doppler broadening, no binding
// energy kept). Both the electron and the photon are produced regardless of the cuts.
#ifndef G4KleinNishinaModel_hh
#define G4KleinNishinaModel_hh

#include "G4VEmModel.hh"
#include "detail/ComptonScatteringFunction.hh"
#include "detail/PhotonElementData.hh"

class G4ParticleChangeForGamma;

class G4KleinNishinaModel : public G4VEmModel {
 public:
  explicit G4KleinNishinaModel(const G4String& nam = "KleinNishina");
  ~G4KleinNishinaModel() override = default;
  G4KleinNishinaModel(const G4KleinNishinaModel&) = delete;
  G4KleinNishinaModel& operator=(const G4KleinNishinaModel&) = delete;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double energy, G4double Z,
                                      G4double A, G4double cut, G4double emax) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  const detail::PhotonElementData<detail::ComptonScatteringFunction> fScatteringFunctions;
  G4ParticleChangeForGamma* fParticleChange = nullptr;
};

#endif
