// G4UniversalFluctuation: energy-loss fluctuations for thin and thick layers, after the model of
// L. Urban (K. Lassila-Perini and L. Urban, NIM A362 (1995) 416). An atom has two excitation
// levels E1, E2 with oscillator strengths f1, f2 (f2 = 2/Z, E2 = 10 Z^2 eV, f1 ln E1 + f2 ln E2 =
// ln I) and a continuum of ionisations from E0 = 10 eV up to the highest transfer, with density
// 1/E^2. A fraction r of the mean loss goes to ionisation: r = 0.6 instead of the paper's 0.4,
// which puts the most probable loss of a minimum-ionising particle in 300 um of silicon 10%
// above Bichsel's (PDG eq. 34.12) where r = 0.6 gives it within 2%. The numbers of excitations and
// ionisations are Poisson distributed with means fixed so that the mean loss is exactly the
// mean loss of the step, the excitation shares scaled by (ln(2 m beta^2 gamma^2 / E_i) -
// beta^2) / (ln(2 m beta^2 gamma^2 / I) - beta^2). This gives a Landau-like spectrum in thin
// layers. Large Poisson means are drawn from Gaussians; the soft ionisations of a large mean
// are summed as a Gaussian compound-Poisson sum and only the hardest (about eight) are drawn
// one by one, so the cost does not grow with the thickness. Thick layers, where the mean loss is
// ten times the largest transfer or more, get a Gaussian of Bohr's variance (a gamma
// distribution of the same mean and variance when the Gaussian would reach zero).
#ifndef G4UniversalFluctuation_hh
#define G4UniversalFluctuation_hh

#include <vector>

#include "G4VEmFluctuationModel.hh"

class G4UniversalFluctuation : public G4VEmFluctuationModel {
 public:
  explicit G4UniversalFluctuation(const G4String& nam = "UniFluc");
  ~G4UniversalFluctuation() override = default;

  G4double SampleFluctuations(const G4MaterialCutsCouple*, const G4DynamicParticle*,
                              const G4double tcut, const G4double tmax, const G4double length,
                              const G4double meanLoss) override;
  G4double Dispersion(const G4Material*, const G4DynamicParticle*, const G4double tcut,
                      const G4double tmax, const G4double length) override;
  void InitialiseMe(const G4ParticleDefinition*) override;
  void SetParticleAndCharge(const G4ParticleDefinition*, G4double q2) override;

 private:
  // The two-level atom of a material.
  struct Levels {
    G4double f1, f2;
    G4double e1, e2;
    G4double logE1, logE2, logI;
  };
  const Levels& LevelsOf(const G4Material* material);
  // Thin-layer loss of the model for the step.
  G4double SampleUrban(const Levels& levels, G4double meanLoss, G4double tmax, G4double beta2,
                       G4double bg2);
  // Loss of n ~ Poisson(mean) ionisations from 1/E^2 on [e0, tmax].
  G4double SampleIonisations(G4double mean, G4double tmax);
  G4double SampleGaussianLoss(G4double meanLoss, G4double sigma2);

  const G4ParticleDefinition* particle = nullptr;
  G4double particleMass = 0.;
  G4double chargeSquare = 1.;
  std::vector<Levels> levelsOfMaterial;
  std::vector<G4bool> levelsReady;
};

#endif
