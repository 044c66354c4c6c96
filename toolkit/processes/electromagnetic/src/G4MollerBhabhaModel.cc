/*
 * Ionisation by electrons (Moller) and positrons (Bhabha), producing delta rays above a cut. One
 * fractional variable x, the delta-ray energy over the primary energy, runs through the
 * cross-section integrals, the two shape functions and the sampler. The restricted stopping power
 * is a stopping number minus the density correction, extended below a low-energy limit by a
 * scaling law. Each call picks the electron or positron formulas by comparing the particle with
 * the electron definition.
 */
#include "G4MollerBhabhaModel.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4IonisParamMat.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/DeltaRay.hh"
#include "detail/IonisationFormulas.hh"

namespace {

// Below this many times the mean excitation energy (and 1 keV) the Bethe form is extrapolated.
constexpr G4double kLowestBetheOverI = 10.;
// Rejection loops give up after this many trials (never reached for these bounded shapes).
constexpr G4int kMaxTrials = 1000;

}  // namespace

// isElectron is set only for a non-null particle; Initialise sets it again.
G4MollerBhabhaModel::G4MollerBhabhaModel(const G4ParticleDefinition* p, const G4String& nam)
    : G4VEmModel(nam), particle(p), theElectron(G4Electron::Electron()) {
  if (p != nullptr) isElectron = IsElectron(p);
}

G4bool G4MollerBhabhaModel::IsElectron(const G4ParticleDefinition* p) const {
  return p == theElectron;
}

void G4MollerBhabhaModel::Initialise(const G4ParticleDefinition* p, const G4DataVector&) {
  particle = p;
  isElectron = IsElectron(p);
  // The particle change is fetched once and kept across later calls.
  if (fParticleChange == nullptr) fParticleChange = GetParticleChangeForLoss();
}

// For electrons the delta ray is taken as the lower-energy of the two outgoing electrons, hence at
// most half of T; for positrons all of T can go to it.
G4double G4MollerBhabhaModel::MaxSecondaryEnergy(const G4ParticleDefinition* p,
                                                 G4double kinEnergy) {
  return IsElectron(p) ? 0.5 * kinEnergy : kinEnergy;
}

G4double G4MollerBhabhaModel::MinEnergyCut(const G4ParticleDefinition*,
                                           const G4MaterialCutsCouple* couple) {
  // The cut is never allowed below the material's mean excitation energy.
  return couple->GetMaterial()->GetIonisation()->GetMeanExcitationEnergy();
}

G4double G4MollerBhabhaModel::MinPrimaryEnergy(const G4Material*, const G4ParticleDefinition* p,
                                               G4double cut) {
  // An electron needs at least twice the cut so that T/2 can reach it.
  return IsElectron(p) ? 2. * cut : cut;
}

G4double G4MollerBhabhaModel::ComputeCrossSectionPerElectron(const G4ParticleDefinition* p,
                                                             G4double kineticEnergy,
                                                             G4double cutEnergy,
                                                             G4double maxEnergy) {
  // Example: an electron of 1 MeV with a 0.1 MeV cut gives tmax 0.5 MeV, xmin 0.1 and xmax 0.5. At
  // 0.15 MeV with the same cut, tmax is 0.075 MeV and the result is zero.
  const G4double tmax = std::min(maxEnergy, MaxSecondaryEnergy(p, kineticEnergy));
  if (cutEnergy >= tmax) return 0.;
  const G4double xmin = cutEnergy / kineticEnergy;
  const G4double xmax = tmax / kineticEnergy;
  const G4double gamma = kineticEnergy / electron_mass_c2 + 1.;
  const G4double gamma2 = gamma * gamma;
  const G4double beta2 = 1. - 1. / gamma2;
  G4double cross;
  if (IsElectron(p)) {
    // Integral of 1/x^2 + 1/(1-x)^2 + (1 - g) - g / (x (1 - x)), g = (2 gamma - 1) / gamma^2.
    const G4double g = (2. * gamma - 1.) / gamma2;
    cross = ((xmax - xmin) * (1. - g + 1. / (xmin * xmax) + 1. / ((1. - xmin) * (1. - xmax))) -
             g * std::log(xmax * (1. - xmin) / (xmin * (1. - xmax)))) /
            beta2;
  } else {
    // Integral of 1/(beta^2 x^2) - B1/x + B2 - B3 x + B4 x^2.
    const G4double y = 1. / (1. + gamma);
    const G4double y2 = y * y;
    const G4double y12 = 1. - 2. * y;
    const G4double b1 = 2. - y2;
    const G4double b2 = y12 * (3. + y2);
    const G4double b4 = y12 * y12 * y12;
    const G4double b3 = b4 + y12 * y12;
    cross = (xmax - xmin) * (1. / (beta2 * xmin * xmax) + b2 - 0.5 * b3 * (xmin + xmax) +
                             b4 * (xmin * xmin + xmin * xmax + xmax * xmax) / 3.) -
            b1 * std::log(xmax / xmin);
  }
  // Negative values from rounding are clamped to zero. The bracket is an integral over x, so
  // dividing by T gives the cross section per electron.
  return std::max(cross, 0.) * twopi_mc2_rcl2 / kineticEnergy;
}

G4double G4MollerBhabhaModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition* p,
                                                         G4double kineticEnergy, G4double Z,
                                                         G4double, G4double cutEnergy,
                                                         G4double maxEnergy) {
  // Z electrons per atom, each treated as free.
  return Z * ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4MollerBhabhaModel::CrossSectionPerVolume(const G4Material* material,
                                                    const G4ParticleDefinition* p,
                                                    G4double kineticEnergy, G4double cutEnergy,
                                                    G4double maxEnergy) {
  return material->GetElectronDensity() *
         ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4MollerBhabhaModel::ComputeDEDXPerVolume(const G4Material* material,
                                                   const G4ParticleDefinition* p,
                                                   G4double kineticEnergy, G4double cut) {
  const G4IonisParamMat* ionisation = material->GetIonisation();
  const G4double meanExcitation = ionisation->GetMeanExcitationEnergy();
  // Example: with I = 200 eV the limit is 2 keV; with I = 50 eV the 1 keV floor wins.
  const G4double lowest = std::max(kLowestBetheOverI * meanExcitation, 1. * keV);
  const G4double energy = std::max(kineticEnergy, lowest);

  const G4double tau = energy / electron_mass_c2;
  const G4double gamma = tau + 1.;
  const G4double beta2 = tau * (tau + 2.) / (gamma * gamma);
  // The cut is limited to the largest delta-ray energy and expressed, like tau and I, in units of
  // the electron mass.
  const G4double tcut = std::min(cut, MaxSecondaryEnergy(p, energy)) / electron_mass_c2;
  const G4double stoppingNumber = detail::BergerSeltzerStoppingNumber(
      IsElectron(p) ? detail::Lepton::electron : detail::Lepton::positron, tau, tcut,
      meanExcitation / electron_mass_c2);
  // The argument is log10 of beta*gamma, because sqrt(tau(tau+2)) equals beta*gamma.
  const G4double delta = ionisation->DensityCorrection(std::log10(std::sqrt(tau * (tau + 2.))));
  // Clamped at zero so the stopping power is never negative.
  G4double dedx = std::max(
      twopi_mc2_rcl2 * material->GetElectronDensity() / beta2 * (stoppingNumber - delta), 0.);
  if (kineticEnergy < lowest) {
    // Peak of the stopping power at a quarter of the lowest energy: 1/sqrt(T) above, sqrt(T)
    // below, continuous at both joints.
    const G4double x = kineticEnergy / lowest;
    dedx *= x > 0.25 ? 1. / std::sqrt(x) : 4. * std::sqrt(x);
  }
  return dedx;
}

// x squared times the Moller dsigma/dx bracket, the form the sampler tests. It rises toward x = 1
// through 1/(1-x)^2 but stays finite for x up to 1/2.
G4double G4MollerBhabhaModel::MollerShape(G4double x, G4double gamma) const {
  const G4double g = (2. * gamma - 1.) / (gamma * gamma);
  const G4double y = 1. - x;
  return 1. - g * x / y + x * x * (1. - g + 1. / (y * y));
}

// x squared times the Bhabha dsigma/dx in nested form: 1/beta^2 - b1 x + b2 x^2 - b3 x^3 + b4 x^4,
// with the same coefficients as the cross section.
G4double G4MollerBhabhaModel::BhabhaShape(G4double x, G4double gamma) const {
  const G4double y = 1. / (1. + gamma);
  const G4double y2 = y * y;
  const G4double y12 = 1. - 2. * y;
  const G4double beta2 = 1. - 1. / (gamma * gamma);
  const G4double b4 = y12 * y12 * y12;
  return 1. / beta2 - x * ((2. - y2) - x * (y12 * (3. + y2) - x * ((b4 + y12 * y12) - x * b4)));
}

void G4MollerBhabhaModel::SampleSecondaries(std::vector<G4DynamicParticle*>* vdp,
                                            const G4MaterialCutsCouple*,
                                            const G4DynamicParticle* dp, G4double cutEnergy,
                                            G4double maxEnergy) {
  const G4double kineticEnergy = dp->GetKineticEnergy();
  const G4double tmax = std::min(maxEnergy, MaxSecondaryEnergy(dp->GetDefinition(), kineticEnergy));
  // Nothing is produced when the cut leaves no room, and the primary is not touched.
  if (cutEnergy >= tmax) return;
  const G4bool electron = IsElectron(dp->GetDefinition());
  const G4double xmin = cutEnergy / kineticEnergy;
  const G4double xmax = tmax / kineticEnergy;
  const G4double gamma = kineticEnergy / electron_mass_c2 + 1.;

  // x from 1/x^2 on [xmin, xmax], accepted with x^2 dsigma/dx over an upper bound of it (the
  // shapes are sums of terms rising with x plus falling ones dropped from the bound).
  G4double bound;
  if (electron) {
    // The negative g terms are dropped and the rising x^2 terms evaluated at xmax.
    bound = 1. + xmax * xmax * (1. + 1. / ((1. - xmax) * (1. - xmax)));
  } else {
    const G4double y = 1. / (1. + gamma);
    const G4double y12 = 1. - 2. * y;
    // The negative b1 and b3 terms are dropped and the positive x^2 and x^4 terms evaluated at
    // xmax.
    bound = 1. / (1. - 1. / (gamma * gamma)) + y12 * (3. + y * y) * xmax * xmax +
            y12 * y12 * y12 * xmax * xmax * xmax * xmax;
  }
  G4double x = xmin;
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    // Inverse of the 1/x^2 distribution: u = 0 gives xmin and u = 1 gives xmax. Example: xmin 0.1,
    // xmax 0.5 and u 0.5 give 0.05/0.3 = 0.167.
    x = xmin * xmax / (xmax - G4UniformRand() * (xmax - xmin));
    const G4double shape = electron ? MollerShape(x, gamma) : BhabhaShape(x, gamma);
    // If no trial is accepted within kMaxTrials, the last drawn x is kept.
    if (shape >= G4UniformRand() * bound) break;
  }

  const G4double deltaKinEnergy = x * kineticEnergy;
  // The helper creates the secondary and applies the change to the primary.
  detail::ProduceDeltaRay(vdp, fParticleChange, dp, deltaKinEnergy);
}
