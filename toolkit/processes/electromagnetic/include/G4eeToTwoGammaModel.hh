// G4eeToTwoGammaModel: two-photon annihilation of a positron with an atomic electron, taken
// free and at rest (W. Heitler, The Quantum Theory of Radiation, 3rd ed. (1954), section 29):
// Heitler's cross section per electron, the photon energies from his distribution in flight,
// two back-to-back photons of m c^2 at rest (detail::AnnihilationSampler). The positron is
// gone; both photons are produced regardless of the cuts.
#ifndef G4eeToTwoGammaModel_hh
#define G4eeToTwoGammaModel_hh

#include "G4VEmModel.hh"

class G4ParticleChangeForGamma;

class G4eeToTwoGammaModel : public G4VEmModel {
 public:
  explicit G4eeToTwoGammaModel(const G4ParticleDefinition* p = nullptr,
                               const G4String& nam = "eplus2gg");
  ~G4eeToTwoGammaModel() override = default;
  G4eeToTwoGammaModel(const G4eeToTwoGammaModel&) = delete;
  G4eeToTwoGammaModel& operator=(const G4eeToTwoGammaModel&) = delete;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerElectron(G4double kineticEnergy);
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double kineticEnergy,
                                      G4double Z, G4double A, G4double cut, G4double emax) override;
  G4double CrossSectionPerVolume(const G4Material*, const G4ParticleDefinition*,
                                 G4double kineticEnergy, G4double cutEnergy,
                                 G4double maxEnergy) override;
  // A positron without kinetic energy annihilates at rest.
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  G4ParticleChangeForGamma* fParticleChange = nullptr;
};

#endif
