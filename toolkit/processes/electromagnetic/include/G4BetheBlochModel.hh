// G4BetheBlochModel: ionisation by muons, hadrons and ions above a few MeV per nucleon. The
// restricted stopping power is the Bethe-Bloch formula (PDG, Passage of particles through
// matter, eq. 34.5, with the cut in place of Tmax), with the Sternheimer density effect, the shell
// correction -2C/Z (detail::ShellCorrectionOverZ) and, for spin-1/2 particles, the term
// (T_up / E)^2 / 2 of the spin-1/2 delta-ray spectrum. Delta rays above the cut follow
// dsigma/dT = 2 pi r_e^2 m c^2 z^2 / beta^2 (1 - beta^2 T/Tmax [+ T^2 / 2E^2]) / T^2. Ions use
// Barkas' effective charge (detail::EffectiveChargeSquareRatio).
#ifndef G4BetheBlochModel_hh
#define G4BetheBlochModel_hh

#include "G4VEmModel.hh"

class G4ParticleChangeForLoss;

class G4BetheBlochModel : public G4VEmModel {
 public:
  explicit G4BetheBlochModel(const G4ParticleDefinition* p = nullptr,
                             const G4String& nam = "BetheBloch");
  ~G4BetheBlochModel() override = default;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double MinEnergyCut(const G4ParticleDefinition*, const G4MaterialCutsCouple*) override;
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
  G4double GetChargeSquareRatio(const G4ParticleDefinition*, const G4Material*,
                                G4double kineticEnergy) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 protected:
  G4double MaxSecondaryEnergy(const G4ParticleDefinition*, G4double kinEnergy) override;
  // Sets mass, charge and spin from the particle.
  void SetupParticle(const G4ParticleDefinition* p);
  // The delta-ray density dsigma/dT relative to Rutherford's 1/T^2 (for rejection; at most 1
  // without the spin term, 1 + T^2/2E^2 with it).
  G4double SpectrumShape(G4double deltaEnergy, G4double tmax, G4double beta2,
                         G4double totalEnergy) const;
  // The effective charge squared (in eplus^2) at the kinetic energy.
  G4double EffectiveChargeSquare(G4double kineticEnergy) const;

  const G4ParticleDefinition* particle = nullptr;
  G4ParticleChangeForLoss* fParticleChange = nullptr;
  G4double mass = 0.;
  G4double chargeSquare = 1.;
  G4double charge = 1.;
  G4bool spinHalf = false;
};

#endif
