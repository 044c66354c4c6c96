// G4BetheHeitlerModel: e+e- pair production by a photon in the field of the nucleus and of the
// atomic electrons. The cross section per atom is Tsai's screened Bethe-Heitler formula (Rev.
// Mod. Phys. 46 (1974) 815) with the Davies-Bethe-Maximon Coulomb correction, Maximon's exact
// Born cross section near threshold and three near-threshold factors fitted to XCOM
// (detail::PairProductionCrossSectionPerAtom). The energy sharing follows the same screened
// formula, the lepton angles the modified Tsai distribution (detail::BetheHeitlerSampler); the
// atom takes the recoil momentum and its kinetic energy is deposited on the spot, so energy and
// momentum are conserved. The photon is absorbed; both leptons are produced regardless of cuts.
#ifndef G4BetheHeitlerModel_hh
#define G4BetheHeitlerModel_hh

#include "G4VEmModel.hh"
#include "detail/BetheHeitlerElement.hh"
#include "detail/PhotonElementData.hh"

class G4ParticleChangeForGamma;

class G4BetheHeitlerModel : public G4VEmModel {
 public:
  explicit G4BetheHeitlerModel(const G4ParticleDefinition* p = nullptr,
                               const G4String& nam = "BetheHeitler");
  ~G4BetheHeitlerModel() override = default;
  G4BetheHeitlerModel(const G4BetheHeitlerModel&) = delete;
  G4BetheHeitlerModel& operator=(const G4BetheHeitlerModel&) = delete;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double energy, G4double Z,
                                      G4double A, G4double cut, G4double emax) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  const detail::PhotonElementData<detail::BetheHeitlerElement> fElements;
  G4ParticleChangeForGamma* fParticleChange = nullptr;
};

#endif
