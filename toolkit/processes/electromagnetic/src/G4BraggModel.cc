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

G4double G4BraggModel::ProtonStoppingPower(const G4Material* material, G4double kineticEnergy) {
  const G4double protonMass = proton_mass_c2;
  const G4double tau = kineticEnergy / protonMass;
  const G4double beta2 = tau * (tau + 2.) / ((tau + 1.) * (tau + 1.));
  const G4double velocityOverBohr = std::sqrt(beta2) / fine_structure_const;

  const G4double* atoms = material->GetVecNbOfAtomsPerVolume();
  G4double lindhard = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    const G4double z = material->GetElement(static_cast<G4int>(i))->GetZ();
    lindhard += atoms[i] * z / std::pow(1. + std::cbrt(z * z), 1.5);
  }
  lindhard *= 8. * pi * elm_coupling * Bohr_radius * velocityOverBohr;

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
  G4double dedx = ProtonStoppingPower(material, protonEnergy);
  const G4double tmax = MaxSecondaryEnergy(p, kineticEnergy);
  if (cut < tmax) {
    // Remove the losses above the cut: the integral of T dsigma/dT from the cut to tmax.
    const G4double tau = kineticEnergy / mass;
    const G4double beta2 = tau * (tau + 2.) / ((tau + 1.) * (tau + 1.));
    dedx -= twopi_mc2_rcl2 * material->GetElectronDensity() / beta2 *
            (std::log(tmax / cut) - beta2 * (tmax - cut) / tmax);
  }
  return std::max(dedx, 0.) * EffectiveChargeSquare(kineticEnergy);
}
