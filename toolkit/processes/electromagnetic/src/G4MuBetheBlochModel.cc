/*
 * Adds a radiative correction factor to the Bethe-Bloch delta-electron spectrum for the primary.
 * IntegrateSpectrum integrates the base spectrum shape times that factor over ln e using Simpson's
 * rule. The cross section uses the full factor from the cut up to the highest transfer. dE/dx adds
 * only the factor's excess over one, below the cut, to the base model's result. Sampling lets the
 * base model draw a delta electron, keeps it with probability factor/bound, and otherwise deletes
 * it and draws again.
 */
#include "G4MuBetheBlochModel.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/IonisationFormulas.hh"

namespace {

// Simpson's rule needs an even number of panels; 32 panels cost 33 integrand evaluations per
// integral.
constexpr G4int kPanels = 32;
// Caps the rejection rounds in SampleSecondaries; if every round is rejected, no delta electron
// remains.
constexpr G4int kMaxTrials = 1000;

}  // namespace

G4MuBetheBlochModel::G4MuBetheBlochModel(const G4ParticleDefinition* p, const G4String& nam)
    : G4BetheBlochModel(p, nam), lowestTransfer(1. * keV) {
  SetLowEnergyLimit(1. * GeV);
}

// Returns exactly 1 at or below lowestTransfer (1 keV). Above it, the factor is 1 +
// (alpha/2pi)·a·(b − a), with a = ln(1 + 2ε/mₑc²) and b = ln(4E(E − ε)/mass²).
G4double G4MuBetheBlochModel::RadiativeFactor(G4double transfer, G4double totalEnergy) const {
  if (transfer <= lowestTransfer) return 1.;
  const G4double a = std::log(1. + 2. * transfer / electron_mass_c2);
  const G4double b = std::log(4. * totalEnergy * (totalEnergy - transfer) / (mass * mass));
  return 1. + fine_structure_const / twopi * a * (b - a);
}

// power 0 with extra 1 gives the corrected cross section; power 1 with extra 0 gives only the
// energy-loss correction. An empty or reversed range gives 0.
G4double G4MuBetheBlochModel::IntegrateSpectrum(G4double e1, G4double e2, G4double kineticEnergy,
                                                G4int power, G4double extra) const {
  if (e2 <= e1) return 0.;
  const G4double totalEnergy = kineticEnergy + mass;
  const G4double beta2 = kineticEnergy * (kineticEnergy + 2. * mass) / (totalEnergy * totalEnergy);
  const G4double tmax = detail::MaxEnergyTransfer(kineticEnergy, mass);
  // Integrand in ln e: e * e^power * shape / e^2.
  auto integrand = [&](G4double e) {
    const G4double shape = SpectrumShape(e, tmax, beta2, totalEnergy);
    return std::pow(e, power - 1) * shape * (RadiativeFactor(e, totalEnergy) - 1. + extra);
  };
  // For example, e1 = 1 keV and e2 = 1 GeV give a step of ln(10⁶)/32 ≈ 0.43 in ln e.
  const G4double h = std::log(e2 / e1) / kPanels;
  G4double sum = integrand(e1) + integrand(e2);
  for (G4int k = 1; k < kPanels; ++k) {
    // Odd interior points weigh 4 and even ones weigh 2; together with the two ends at weight 1
    // and the final h/3, this is Simpson's rule.
    sum += (k % 2 == 1 ? 4. : 2.) * integrand(e1 * std::exp(k * h));
  }
  return sum * h / 3. * twopi_mc2_rcl2 / beta2 * EffectiveChargeSquare(kineticEnergy);
}

G4double G4MuBetheBlochModel::ComputeCrossSectionPerElectron(const G4ParticleDefinition* p,
                                                             G4double kineticEnergy,
                                                             G4double cutEnergy,
                                                             G4double maxEnergy) {
  // Switches the particle setup only when p differs from the current particle.
  if (p != particle) SetupParticle(p);
  const G4double tmax = std::min(MaxSecondaryEnergy(p, kineticEnergy), maxEnergy);
  return IntegrateSpectrum(cutEnergy, tmax, kineticEnergy, 0, 1.);
}

G4double G4MuBetheBlochModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition* p,
                                                         G4double kineticEnergy, G4double Z,
                                                         G4double, G4double cutEnergy,
                                                         G4double maxEnergy) {
  // Counts Z electrons per atom; the mass-number argument is ignored.
  return Z * ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4MuBetheBlochModel::CrossSectionPerVolume(const G4Material* material,
                                                    const G4ParticleDefinition* p,
                                                    G4double kineticEnergy, G4double cutEnergy,
                                                    G4double maxEnergy) {
  return material->GetElectronDensity() *
         ComputeCrossSectionPerElectron(p, kineticEnergy, cutEnergy, maxEnergy);
}

G4double G4MuBetheBlochModel::ComputeDEDXPerVolume(const G4Material* material,
                                                   const G4ParticleDefinition* p,
                                                   G4double kineticEnergy, G4double cut) {
  const G4double dedx = G4BetheBlochModel::ComputeDEDXPerVolume(material, p, kineticEnergy, cut);
  const G4double upper = std::min(cut, MaxSecondaryEnergy(p, kineticEnergy));
  // Only the factor's excess over one is integrated, from lowestTransfer to min(cut, tmax),
  // because the base dE/dx already holds the uncorrected part.
  return dedx + material->GetElectronDensity() *
                    IntegrateSpectrum(lowestTransfer, upper, kineticEnergy, 1, 0.);
}

void G4MuBetheBlochModel::SampleSecondaries(std::vector<G4DynamicParticle*>* vdp,
                                            const G4MaterialCutsCouple* couple,
                                            const G4DynamicParticle* dp, G4double cutEnergy,
                                            G4double maxEnergy) {
  const G4double totalEnergy = dp->GetTotalEnergy();
  const G4double tmax =
      std::min(maxEnergy, MaxSecondaryEnergy(dp->GetDefinition(), dp->GetKineticEnergy()));
  // No transfer is possible above the cut, so nothing is sampled.
  if (cutEnergy >= tmax) return;
  // The factor grows with the transfer up to well below tmax: bound it by its two logarithms.
  const G4double a = std::log(1. + 2. * tmax / electron_mass_c2);
  const G4double bound = 1. + fine_structure_const / twopi * a *
                                  std::log(4. * totalEnergy * totalEnergy / (mass * mass));
  for (G4int trial = 0; trial < kMaxTrials; ++trial) {
    const std::size_t before = vdp->size();
    G4BetheBlochModel::SampleSecondaries(vdp, couple, dp, cutEnergy, maxEnergy);
    // The base model emitted nothing, so stop without retrying.
    if (vdp->size() == before) return;
    const G4double transfer = vdp->back()->GetKineticEnergy();
    // Accepting with probability factor/bound reshapes the base spectrum by the factor.
    if (RadiativeFactor(transfer, totalEnergy) >= G4UniformRand() * bound) return;
    // A rejected electron is deleted and removed, so the vector is back to its earlier size before
    // the next draw.
    delete vdp->back();
    vdp->pop_back();
  }
}
