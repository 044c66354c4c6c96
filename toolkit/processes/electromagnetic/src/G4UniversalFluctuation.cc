/*
 * Samples a charged particle's energy loss on a step around a given mean. If the mean loss is at
 * least ten times tmax, a Gaussian, or a gamma distribution for wide spreads, with Bohr's variance
 * is used. Otherwise a two-level excitation model is combined with ionisations whose energies
 * follow a 1/E² density between kE0 and tmax. Per-material level parameters are cached by material
 * index and filled on first use. InitialiseMe clears that cache and sets the particle and charge;
 * SetParticleAndCharge later changes the charge seen by Dispersion.
 */
#include "G4UniversalFluctuation.hh"

#include <cmath>

#include "CLHEP/Random/RandGamma.h"
#include "G4DynamicParticle.hh"
#include "G4IonisParamMat.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4Poisson.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace {

// The remaining 1 − kRate feeds the excitation levels in SampleUrban; when the levels are skipped,
// ionisation takes the whole mean loss.
constexpr G4double kRate =
    0.6;  // share of the mean loss that goes to ionisation (tuned, see header)
const G4double kE0 = 10. * eV;             // lowest ionisation energy
const G4double kMinLoss = 10. * eV;        // below this the mean loss is kept
constexpr G4double kThickRatio = 10.;      // mean loss / tmax above which Bohr's Gaussian holds
constexpr G4double kPoissonLimit = 16.;    // Poisson means above this come from a Gaussian
constexpr G4double kHardIonisations = 8.;  // mean number of ionisations drawn one by one
// Caps the attempts of the truncated Gaussian before falling back to the mean loss.
constexpr G4int kMaxTrials = 1000;

// A Poisson count, from a Gaussian (not below zero) for large means.
G4double SampleCount(G4double mean) {
  if (mean <= 0.) return 0.;
  // For example, a mean of 17 gives Gaussian(17, 4.12) clipped at 0, which need not be an integer;
  // a mean of 16 still uses G4Poisson.
  if (mean > kPoissonLimit) return std::max(0., G4RandGauss::shoot(mean, std::sqrt(mean)));
  return static_cast<G4double>(G4Poisson(mean));
}

}  // namespace

G4UniversalFluctuation::G4UniversalFluctuation(const G4String& nam) : G4VEmFluctuationModel(nam) {}

void G4UniversalFluctuation::InitialiseMe(const G4ParticleDefinition* part) {
  particle = part;
  particleMass = part->GetPDGMass();
  const G4double q = part->GetPDGCharge() / eplus;
  chargeSquare = q * q;
  levelsOfMaterial.clear();
  levelsReady.clear();
  // Room for every material now, so that stepping never allocates.
  levelsOfMaterial.resize(G4Material::GetNumberOfMaterials() + 16);
  levelsReady.resize(levelsOfMaterial.size(), false);
}

void G4UniversalFluctuation::SetParticleAndCharge(const G4ParticleDefinition* part, G4double q2) {
  if (part != particle) {
    particle = part;
    particleMass = part->GetPDGMass();
  }
  // Material levels do not depend on the particle, so only the identity, mass and charge are
  // updated.
  chargeSquare = q2;
}

const G4UniversalFluctuation::Levels& G4UniversalFluctuation::LevelsOf(const G4Material* material) {
  const std::size_t index = material->GetIndex();
  // A material index beyond the cache grows the cache to index + 16, with new entries marked not
  // ready.
  if (index >= levelsOfMaterial.size()) {
    levelsOfMaterial.resize(index + 16);
    levelsReady.resize(levelsOfMaterial.size(), false);
  }
  if (!levelsReady[index]) {
    // The mean atomic number of the electrons' atoms.
    const G4double z = material->GetElectronDensity() / material->GetTotNbOfAtomsPerVolume();
    Levels& levels = levelsOfMaterial[index];
    // Two levels: f2 = 2/z with e2 = 10 eV·z², and e1 chosen so that f1·ln e1 + f2·ln e2 = ln I.
    // For z = 6, f2 = 1/3 and e2 = 360 eV. For z ≤ 2, f2 = 0 and e1 = I.
    levels.f2 = z > 2. ? 2. / z : 0.;
    levels.f1 = 1. - levels.f2;
    levels.e2 = 10. * eV * z * z;
    levels.logE2 = std::log(levels.e2);
    levels.logI = std::log(material->GetIonisation()->GetMeanExcitationEnergy());
    levels.logE1 = (levels.logI - levels.f2 * levels.logE2) / levels.f1;
    levels.e1 = std::exp(levels.logE1);
    levelsReady[index] = true;
  }
  return levelsOfMaterial[index];
}

G4double G4UniversalFluctuation::Dispersion(const G4Material* material, const G4DynamicParticle* dp,
                                            const G4double, const G4double tmax,
                                            const G4double length) {
  const G4double energy = dp->GetKineticEnergy();
  const G4double mass = dp->GetMass();
  const G4double totalEnergy = energy + mass;
  const G4double beta2 = energy * (energy + 2. * mass) / (totalEnergy * totalEnergy);
  // Bohr variance 2π r_e² mc²·q²·n_el·tmax·L/β²·(1 − β²/2); the third argument is unused.
  return twopi_mc2_rcl2 * chargeSquare * material->GetElectronDensity() / beta2 * tmax * length *
         (1. - 0.5 * beta2);
}

G4double G4UniversalFluctuation::SampleGaussianLoss(G4double meanLoss, G4double sigma2) {
  const G4double sigma = std::sqrt(sigma2);
  // A narrow spread gives a Gaussian truncated to [0, 2·mean], which keeps its mean.
  if (meanLoss > 2. * sigma) {
    for (G4int trial = 0; trial < kMaxTrials; ++trial) {
      const G4double loss = G4RandGauss::shoot(meanLoss, sigma);
      if (loss >= 0. && loss <= 2. * meanLoss) return loss;
    }
    return meanLoss;
  }
  // Gamma distribution of the same mean and variance.
  const G4double shape = meanLoss * meanLoss / sigma2;
  // Shape mean²/σ² and scale σ²/mean give mean m and variance σ²; for example, m = σ² = 1 gives an
  // exponential.
  return CLHEP::RandGamma::shoot(shape, 1.) * sigma2 / meanLoss;
}

G4double G4UniversalFluctuation::SampleIonisations(G4double mean, G4double tmax) {
  if (mean <= 0.) return 0.;
  const G4double invE0 = 1. / kE0;
  const G4double invTmax = 1. / tmax;
  G4double loss = 0.;
  // Split at esplit so that about kHardIonisations lie above it.
  G4double invSplit = invE0;
  if (mean > kHardIonisations) {
    // Draws above the split are 8/mean of all draws, so about kHardIonisations are sampled one by
    // one.
    invSplit = invTmax + kHardIonisations / mean * (invE0 - invTmax);
    const G4double split = 1. / invSplit;
    // Soft part: a compound Poisson sum of energies with density 1/E^2 on [e0, esplit].
    const G4double softMean = mean - kHardIonisations;
    // Mean and second moment of the 1/E² density on [e0, split]; the soft sum's variance is
    // softMean times the second moment.
    const G4double first = kE0 * split * std::log(split / kE0) / (split - kE0);
    const G4double second = kE0 * split;
    const G4double sum = softMean * first;
    loss += std::max(0., G4RandGauss::shoot(sum, std::sqrt(softMean * second)));
    // The hard part keeps a Poisson mean of 8.
    mean = kHardIonisations;
  }
  // With a mean of 8 or less, the split stays at e0 and every ionisation is drawn individually.
  const G4int hard = G4Poisson(mean);
  for (G4int i = 0; i < hard; ++i) {
    // Inverse CDF: 1/E is uniform between 1/split and 1/tmax, so each E lies in [split, tmax].
    loss += 1. / (invSplit - G4UniformRand() * (invSplit - invTmax));
  }
  return loss;
}

G4double G4UniversalFluctuation::SampleUrban(const Levels& levels, G4double meanLoss, G4double tmax,
                                             G4double beta2, G4double bg2) {
  // w2 is ln(2mₑc²β²γ²) − β², the logarithm the excitation share is measured against.
  const G4double w2 = std::log(2. * electron_mass_c2 * bg2) - beta2;
  const G4double denominator = w2 - levels.logI;
  G4double loss = 0.;
  G4double ionisationShare = kRate;
  if (denominator > 0. && tmax > levels.e1) {
    const G4double excitation = (1. - kRate) * meanLoss / denominator;
    const G4double a1 = excitation * levels.f1 * (w2 - levels.logE1) / levels.e1;
    loss += levels.e1 * SampleCount(a1);
    if (levels.f2 > 0. && tmax > levels.e2 && w2 > levels.logE2) {
      const G4double a2 = excitation * levels.f2 * (w2 - levels.logE2) / levels.e2;
      loss += levels.e2 * SampleCount(a2);
    } else {
      // Without the second level its share goes to the first.
      const G4double a1extra = excitation * levels.f2 * (w2 - levels.logE2) / levels.e1;
      loss += levels.e1 * SampleCount(std::max(0., a1extra));
    }
  } else {
    ionisationShare = 1.;
  }
  const G4double a3 =
      ionisationShare * meanLoss * (tmax - kE0) / (kE0 * tmax * std::log(tmax / kE0));
  return loss + SampleIonisations(a3, tmax);
}

G4double G4UniversalFluctuation::SampleFluctuations(const G4MaterialCutsCouple* couple,
                                                    const G4DynamicParticle* dp, const G4double,
                                                    const G4double tmax, const G4double length,
                                                    const G4double meanLoss) {
  // Losses of at most 10 eV, or a tmax of at most kE0, leave the mean loss unchanged.
  if (meanLoss <= kMinLoss || tmax <= kE0) return meanLoss;
  const G4Material* material = couple->GetMaterial();
  const G4double energy = dp->GetKineticEnergy();
  const G4double mass = dp->GetMass();
  const G4double totalEnergy = energy + mass;
  // bg2 is (βγ)² = (p/mc)², taken from the track's own mass.
  const G4double bg2 = energy * (energy + 2. * mass) / (mass * mass);
  const G4double beta2 = energy * (energy + 2. * mass) / (totalEnergy * totalEnergy);

  // For example, a mean loss of 1 MeV with tmax = 50 keV exceeds 500 keV and goes to the Gaussian
  // branch.
  if (meanLoss >= kThickRatio * tmax) {
    return SampleGaussianLoss(meanLoss, Dispersion(material, dp, tmax, tmax, length));
  }
  return SampleUrban(LevelsOf(material), meanLoss, tmax, beta2, bg2);
}
