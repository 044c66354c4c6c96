// G4PEEffectFluoModel: the photoelectric effect of the standard physics, without atomic
// de-excitation. The cross section per atom is NIST XCOM 3.1's (Berger et al., NIST Standard
// Reference Database 8), interpolated in log-log with the shell edges; the shell is drawn by the
// XCOM jump ratios, the photoelectron takes the photon energy less the shell's binding energy and
// leaves at Sauter's angle (detail::PhotoElectricSampler); the binding energy is deposited on the
// spot (no fluorescence or Auger electrons). The photon is absorbed.
#ifndef G4PEEffectFluoModel_hh
#define G4PEEffectFluoModel_hh

#include "G4VEmModel.hh"
#include "detail/PhotoElectricShells.hh"
#include "detail/PhotonElementData.hh"

class G4ParticleChangeForGamma;

class G4PEEffectFluoModel : public G4VEmModel {
 public:
  explicit G4PEEffectFluoModel(const G4String& nam = "PhotoElectric");
  ~G4PEEffectFluoModel() override = default;
  G4PEEffectFluoModel(const G4PEEffectFluoModel&) = delete;
  G4PEEffectFluoModel& operator=(const G4PEEffectFluoModel&) = delete;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double energy, G4double Z,
                                      G4double A, G4double cut, G4double emax) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  const detail::PhotonElementData<detail::PhotoElectricShells> fShells;
  G4ParticleChangeForGamma* fParticleChange = nullptr;
};

#endif
