// G4MollerBhabhaModel: ionisation by e- and e+. The restricted stopping power is the
// Berger-Seltzer formula (ICRU Report 37 (1984); M.J. Berger and S.M. Seltzer, NBSIR 82-2550)
// with the Sternheimer density effect of the material; delta rays above the cut follow the
// Moller (e-e-, C. Moller, Ann. Phys. 14 (1932) 531) and Bhabha (e+e-, H.J. Bhabha, Proc. Roy.
// Soc. A154 (1936) 195) cross sections on free electrons, the delta ray leaving at the angle
// that energy and momentum conservation fix. For e- the delta ray is the softer of the two
// outgoing electrons (at most T/2). Below a few keV, where the Bethe form fails, the stopping
// power is extrapolated with a peak shape (1/sqrt(T) above, sqrt(T) below a quarter of the
// lowest energy of the formula).
#ifndef G4MollerBhabhaModel_hh
#define G4MollerBhabhaModel_hh

#include "G4VEmModel.hh"

class G4ParticleChangeForLoss;

class G4MollerBhabhaModel : public G4VEmModel {
 public:
  explicit G4MollerBhabhaModel(const G4ParticleDefinition* p = nullptr,
                               const G4String& nam = "MollerBhabha");
  ~G4MollerBhabhaModel() override = default;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double ComputeCrossSectionPerElectron(const G4ParticleDefinition*, G4double kineticEnergy,
                                          G4double cutEnergy, G4double maxEnergy);
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double kineticEnergy,
                                      G4double Z, G4double A, G4double cutEnergy,
                                      G4double maxEnergy) override;
  G4double CrossSectionPerVolume(const G4Material*, const G4ParticleDefinition*,
                                 G4double kineticEnergy, G4double cutEnergy,
                                 G4double maxEnergy) override;
  G4double ComputeDEDXPerVolume(const G4Material*, const G4ParticleDefinition*,
                                G4double kineticEnergy, G4double cutEnergy) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  G4double MinEnergyCut(const G4ParticleDefinition*, const G4MaterialCutsCouple*) override;
  G4double MinPrimaryEnergy(const G4Material*, const G4ParticleDefinition*, G4double cut) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 protected:
  G4double MaxSecondaryEnergy(const G4ParticleDefinition*, G4double kinEnergy) override;

 private:
  // Whether the projectile is an electron (Moller) rather than a positron (Bhabha).
  G4bool IsElectron(const G4ParticleDefinition* p) const;
  // Relative delta-ray density x^2 dsigma/dx at energy fraction x (for rejection).
  G4double MollerShape(G4double x, G4double gamma) const;
  G4double BhabhaShape(G4double x, G4double gamma) const;

  const G4ParticleDefinition* particle;
  const G4ParticleDefinition* theElectron;
  G4ParticleChangeForLoss* fParticleChange = nullptr;
  G4bool isElectron = true;
};

#endif
