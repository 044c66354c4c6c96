// G4LivermoreRayleighModel: Rayleigh (coherent) scattering of photons on atoms, from tabulated
// data. The cross section per atom is NIST XCOM 3.1's coherent one, which integrates the
// Hubbell-Overbo form factors (J. Phys. Chem. Ref. Data 8 (1979) 69); the angle follows
// (1 + cos^2 theta) F^2(q, Z) with a form factor fitted per element to it
// (detail::RayleighSampler), without anomalous scattering factors. The photon keeps its energy.
#ifndef G4LivermoreRayleighModel_hh
#define G4LivermoreRayleighModel_hh

#include "G4VEmModel.hh"
#include "detail/PhotonElementData.hh"
#include "detail/RayleighFormFactor.hh"

class G4ParticleChangeForGamma;

class G4LivermoreRayleighModel : public G4VEmModel {
 public:
  G4LivermoreRayleighModel();
  ~G4LivermoreRayleighModel() override = default;
  G4LivermoreRayleighModel(const G4LivermoreRayleighModel&) = delete;
  G4LivermoreRayleighModel& operator=(const G4LivermoreRayleighModel&) = delete;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double energy, G4double Z,
                                      G4double A, G4double cut, G4double emax) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  const detail::PhotonElementData<detail::RayleighFormFactor> fFormFactors;
  G4ParticleChangeForGamma* fParticleChange = nullptr;
};

#endif
