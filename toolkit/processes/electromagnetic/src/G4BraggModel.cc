#include "G4BraggModel.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4IonisParamMat.hh"
#include "G4Material.hh"
#include "G4PhysicalConstants.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"

namespace {

// The low-energy term of the logarithm, fitted to water (PSTAR at 0.1 and 1 MeV).
const G4double kA4 = 0.3 * MeV;

}  // namespace

G4BraggModel::G4BraggModel(const G4ParticleDefinition* p, const G4String& nam)
    : G4BetheBlochModel(p, nam) {
  SetLowEnergyLimit(0.);
  SetHighEnergyLimit(2. * MeV);
}

namespace {

// Lindhard-Scharff stopping per unit v/v0: sum over the elements of n_i 8 pi e^2 a0 Z1^(7/6) Z2 /
// (Z1^(2/3) + Z2^(2/3))^(3/2).
G4double LindhardScharff(const G4Material* material, G4double z1) {
  const G4double z1TwoThirds = std::cbrt(z1 * z1);
  const G4double* atoms = material->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    const G4double z2 = material->GetElement(static_cast<G4int>(i))->GetZ();
    sum += atoms[i] * z2 / std::pow(z1TwoThirds + std::cbrt(z2 * z2), 1.5);
  }
  return sum * 8. * pi * elm_coupling * Bohr_radius * std::pow(z1, 7. / 6.);
}

}  // namespace

G4double G4BraggModel::ProtonStoppingPower(const G4Material* material, G4double kineticEnergy) {
  const G4double protonMass = proton_mass_c2;
  const G4double tau = kineticEnergy / protonMass;
  const G4double beta2 = tau * (tau + 2.) / ((tau + 1.) * (tau + 1.));
  const G4double lindhard = LindhardScharff(material, 1.) * std::sqrt(beta2) / fine_structure_const;
  const G4double meanExcitation = material->GetIonisation()->GetMeanExcitationEnergy();
  const G4double a5 = 4. * electron_mass_c2 / (protonMass * meanExcitation);
  const G4double bethe = 2. * twopi_mc2_rcl2 * material->GetElectronDensity() / beta2 *
                         std::log(1. + kA4 / kineticEnergy + a5 * kineticEnergy);
  return lindhard * bethe / (lindhard + bethe);
}

G4double G4BraggModel::ComputeDEDXPerVolume(const G4Material* material,
                                            const G4ParticleDefinition* p, G4double kineticEnergy,
                                            G4double cut) {
  if (p != particle) SetupParticle(p);
  const G4double protonEnergy = kineticEnergy * proton_mass_c2 / mass;
  // An ion loses as a proton times its effective charge squared, but never less than
  // Lindhard-Scharff's velocity-proportional stopping of the ion, where that charge vanishes.
  G4double scale = EffectiveChargeSquare(kineticEnergy);
  const G4double z1 = std::abs(charge);
  if (z1 > 1.)
    scale = std::max(scale, LindhardScharff(material, z1) / LindhardScharff(material, 1.));
  G4double dedx = ProtonStoppingPower(material, protonEnergy);
  const G4double tmax = MaxSecondaryEnergy(p, kineticEnergy);
  if (cut < tmax) {
    // Remove the losses above the cut: the integral of T dsigma/dT from the cut to tmax.
    const G4double tau = kineticEnergy / mass;
    const G4double beta2 = tau * (tau + 2.) / ((tau + 1.) * (tau + 1.));
    dedx -= twopi_mc2_rcl2 * material->GetElectronDensity() / beta2 *
            (std::log(tmax / cut) - beta2 * (tmax - cut) / tmax);
  }
  return std::max(dedx, 0.) * scale;
}
