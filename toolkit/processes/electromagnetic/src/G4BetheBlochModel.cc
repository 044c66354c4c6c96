/*
 * Bethe-Bloch ionisation model for charged particles above 2 MeV. It computes the restricted
 * stopping power with density and shell corrections, the cross section for delta rays between a
 * cut and the maximum transfer, and samples delta-ray energies from a 1/T^2 envelope with
 * rejection before handing them to ProduceDeltaRay. Mass, charge and spin are cached by
 * SetupParticle and refreshed whenever a call passes a different particle. For charges above 1 an
 * effective charge squared replaces the bare one.
 */
#include "G4BetheBlochModel.hh"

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

constexpr G4int kMaxTrials = 1000;

}  // namespace

G4BetheBlochModel::G4BetheBlochModel(const G4ParticleDefinition* p, const G4String& nam)
    : G4VEmModel(nam) {
  SetLowEnergyLimit(2. * MeV);
  // A null particle leaves the cached properties unset until Initialise or another call supplies
  // one.
  if (p != nullptr) SetupParticle(p);
}

void G4BetheBlochModel::SetupParticle(const G4ParticleDefinition* p) {
  particle = p;
  mass = p->GetPDGMass();
  charge = p->GetPDGCharge() / eplus;
  chargeSquare = charge * charge;
  // Spin one-half particles get an extra (T / E)^2 term in the cross section, the stopping power
  // and the sampled spectrum.
  spinHalf = p->GetPDGSpin() == 0.5;
}

void G4BetheBlochModel::Initialise(const G4ParticleDefinition* p, const G4DataVector&) {
  if (p != particle) SetupParticle(p);
  // The particle change is fetched only once, on the first Initialise.
  if (fParticleChange == nullptr) fParticleChange = GetParticleChangeForLoss();
}

G4double G4BetheBlochModel::MinEnergyCut(const G4ParticleDefinition*,
                                         const G4MaterialCutsCouple* couple) {
  // Cuts below the mean excitation energy of the material are not allowed.
  return couple->GetMaterial()->GetIonisation()->GetMeanExcitationEnergy();
}

G4double G4BetheBlochModel::MaxSecondaryEnergy(const G4ParticleDefinition* p, G4double kinEnergy) {
  return detail::MaxEnergyTransfer(kinEnergy, p->GetPDGMass());
}

G4double G4BetheBlochModel::EffectiveChargeSquare(G4double kineticEnergy) const {
  // Unit and fractional charges are used as they are; only larger charges get the
  // velocity-dependent ratio.
  if (chargeSquare <= 1.) return chargeSquare;
  const G4double tau = kineticEnergy / mass;
  const G4double beta = std::sqrt(tau * (tau + 2.)) / (tau + 1.);
  return chargeSquare * detail::EffectiveChargeSquareRatio(charge, beta);
}

G4double G4BetheBlochModel::GetChargeSquareRatio(const G4ParticleDefinition* p, const G4Material*,
                                                 G4double kineticEnergy) {
  if (p != particle) SetupParticle(p);
  return EffectiveChargeSquare(kineticEnergy);
}

G4double G4BetheBlochModel::ComputeCrossSectionPerElectron(const G4ParticleDefinition* p,
                                                           G4double kineticEnergy,
                                                           G4double cutEnergy, G4double maxEnergy) {
  if (p != particle) SetupParticle(p);
  const G4double tmax = std::min(MaxSecondaryEnergy(p, kineticEnergy), maxEnergy);
  if (cutEnergy >= tmax) return 0.;
  const G4double totalEnergy = kineticEnergy + mass;
  const G4double energy2 = totalEnergy * totalEnergy;
  const G4double beta2 = kineticEnergy * (kineticEnergy + 2. * mass) / energy2;
  // Integral of (1 - beta2 T / Tmax) / T^2 from the cut to tmax, where Tmax is always the
  // kinematic maximum even when maxEnergy lowers tmax.
  G4double cross = (tmax - cutEnergy) / (cutEnergy * tmax) -
                   beta2 * std::log(tmax / cutEnergy) / MaxSecondaryEnergy(p, kineticEnergy);
  // Spin one-half term: the integral of 0.5 / E^2 over the same interval.
  if (spinHalf) cross += 0.5 * (tmax - cutEnergy) / energy2;
  // A negative result is clamped to 0 before scaling by 2 pi m c^2 r_e^2, the effective charge
  // squared and 1 / beta2.
  return std::max(cross, 0.) * twopi_mc2_rcl2 * EffectiveChargeSquare(kineticEnergy) / beta2;
}

G4double G4BetheBlochModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition* p,
                                                       G4double kineticEnergy, G4double Z, G4double,
                                                       G4double cutEnergy, G4double maxEnergy) {
  // Scales the per-electron value by Z electrons per atom.
  return Z * ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4BetheBlochModel::CrossSectionPerVolume(const G4Material* material,
                                                  const G4ParticleDefinition* p,
                                                  G4double kineticEnergy, G4double cutEnergy,
                                                  G4double maxEnergy) {
  return material->GetElectronDensity() *
         ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4BetheBlochModel::ComputeDEDXPerVolume(const G4Material* material,
                                                 const G4ParticleDefinition* p,
                                                 G4double kineticEnergy, G4double cut) {
  if (p != particle) SetupParticle(p);
  const G4double tmax = MaxSecondaryEnergy(p, kineticEnergy);
  // A cut above tmax is lowered to tmax, which gives the unrestricted stopping power.
  const G4double cutEnergy = std::min(cut, tmax);
  const G4double tau = kineticEnergy / mass;
  const G4double gamma = tau + 1.;
  const G4double bg2 = tau * (tau + 2.);
  const G4double beta2 = bg2 / (gamma * gamma);
  const G4IonisParamMat* ionisation = material->GetIonisation();
  const G4double meanExcitation = ionisation->GetMeanExcitationEnergy();
  // eta is beta gamma; the density correction takes its base-10 logarithm.
  const G4double eta = std::sqrt(bg2);

  // Restricted Bethe bracket: ln(2 m c^2 beta^2 gamma^2 Tcut / I^2) - beta^2 (1 + Tcut / Tmax) -
  // delta - 2 C / Z.
  G4double bracket =
      std::log(2. * electron_mass_c2 * bg2 * cutEnergy / (meanExcitation * meanExcitation)) -
      beta2 * (1. + cutEnergy / tmax) - ionisation->DensityCorrection(std::log10(eta)) -
      2. * detail::ShellCorrectionOverZ(material, eta);
  if (spinHalf) {
    const G4double x = cutEnergy / (kineticEnergy + mass);
    bracket += 0.5 * x * x;
  }
  // A negative bracket, possible at low energy once the corrections are subtracted, is clamped to
  // 0.
  return std::max(bracket, 0.) * twopi_mc2_rcl2 * material->GetElectronDensity() *
         EffectiveChargeSquare(kineticEnergy) / beta2;
}

G4double G4BetheBlochModel::SpectrumShape(G4double deltaEnergy, G4double tmax, G4double beta2,
                                          G4double totalEnergy) const {
  // Spectrum shape relative to 1/T^2; it is at most 1 without the spin term.
  G4double f = 1. - beta2 * deltaEnergy / tmax;
  if (spinHalf) f += 0.5 * deltaEnergy * deltaEnergy / (totalEnergy * totalEnergy);
  return f;
}

void G4BetheBlochModel::SampleSecondaries(std::vector<G4DynamicParticle*>* vdp,
                                          const G4MaterialCutsCouple*, const G4DynamicParticle* dp,
                                          G4double cutEnergy, G4double maxEnergy) {
  const G4double kineticEnergy = dp->GetKineticEnergy();
  const G4double tmaxKinematic = MaxSecondaryEnergy(dp->GetDefinition(), kineticEnergy);
  const G4double tmax = std::min(maxEnergy, tmaxKinematic);
  if (cutEnergy >= tmax) return;
  const G4double totalEnergy = kineticEnergy + mass;
  const G4double beta2 = kineticEnergy * (kineticEnergy + 2. * mass) / (totalEnergy * totalEnergy);
  // Upper bound of the shape over [cut, tmax]: the beta term only lowers it, and the spin term is
  // largest at tmax.
  const G4double bound = spinHalf ? 1. + 0.5 * tmax * tmax / (totalEnergy * totalEnergy) : 1.;

  // Starts at the cut; if all trials are rejected, the last sampled energy is used.
  G4double deltaKinEnergy = cutEnergy;
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    // 1/T^2 between the cut and tmax.
    deltaKinEnergy = cutEnergy * tmax / (cutEnergy + G4UniformRand() * (tmax - cutEnergy));
    // The shape uses the kinematic maximum, while the sample is confined to the possibly lower
    // tmax.
    if (SpectrumShape(deltaKinEnergy, tmaxKinematic, beta2, totalEnergy) >=
        G4UniformRand() * bound) {
      break;
    }
  }

  detail::ProduceDeltaRay(vdp, fParticleChange, dp, deltaKinEnergy);
}
