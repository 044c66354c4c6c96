/*
 * Closed-form parts of ionisation energy loss: the Berger-Seltzer stopping number for electrons
 * and positrons, the maximum energy transfer to a free electron and its inverse, a shell
 * correction averaged over a material's elements, and an effective-charge factor for ions. These
 * are free functions with no shared state. The stopping number works in units of the lepton rest
 * energy; the others use internal units.
 */
#include "detail/IonisationFormulas.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4IonisParamElm.hh"
#include "G4Material.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

// tau is kinetic energy over the rest energy, and deltaCut and ionisation must be in the same
// units because they are compared and combined with tau. deltaCut must be positive or log((tau -
// d) d) is not finite.
G4double BergerSeltzerStoppingNumber(Lepton lepton, G4double tau, G4double deltaCut,
                                     G4double ionisation) {
  const G4double gamma = tau + 1.;
  const G4double gamma2 = gamma * gamma;
  const G4double beta2 = tau * (tau + 2.) / gamma2;
  const G4double base = std::log(2. * (tau + 2.) / (ionisation * ionisation));
  G4double f;
  if (lepton == Lepton::electron) {
    // Moller: the delta ray is the slower of two identical electrons, so the cut is held at half
    // the kinetic energy at most.
    const G4double d = std::min(deltaCut, 0.5 * tau);
    f = -1. - beta2 + std::log((tau - d) * d) + tau / (tau - d) +
        (0.5 * d * d + (2. * tau + 1.) * std::log(1. - d / tau)) / gamma2;
  } else {
    // Bhabha: the positron can give all its kinetic energy away.
    const G4double d = std::min(deltaCut, tau);
    const G4double y = 1. / (1. + gamma);
    const G4double d2 = d * d;
    const G4double d3 = d2 * d;
    f = std::log(tau * d) - beta2 / tau *
                                (tau + 2. * d - 1.5 * d2 * y - (d - d3 / 3.) * y * y -
                                 (0.5 * d2 - tau * d3 / 3. + 0.25 * d2 * d2) * y * y * y);
  }
  return base + f;
}

G4double MaxEnergyTransfer(G4double kineticEnergy, G4double mass) {
  const G4double tau = kineticEnergy / mass;
  const G4double ratio = electron_mass_c2 / mass;
  // With tau = T / M, tau (tau + 2) is beta^2 gamma^2. For M far above the electron mass the
  // denominator tends to one and the result to 2 me c^2 tau (tau + 2).
  return 2. * electron_mass_c2 * tau * (tau + 2.) / (1. + 2. * (tau + 1.) * ratio + ratio * ratio);
}

G4double MinEnergyForTransfer(G4double transfer, G4double mass) {
  // Solving MaxEnergyTransfer(T) = transfer for gamma, with x = transfer / 2m and r = m / M.
  const G4double x = 0.5 * transfer / electron_mass_c2;
  const G4double r = electron_mass_c2 / mass;
  // When r tends to zero, gamma = sqrt(1 + x) and beta^2 gamma^2 = x, which returns a transfer of
  // 2 me x. Proton with a 1 MeV cut: x = 0.978 and gamma = 1.4071, so T is about 382 MeV.
  const G4double gamma = x * r + std::sqrt((1. + x) * (1. + x * r * r));
  return mass * (gamma - 1.);
}

namespace {

// C(I, eta) of one element, I in eV.
G4double ShellCorrection(G4double ionisationEv, G4double eta) {
  const G4double e2 = 1. / (eta * eta);
  const G4double e4 = e2 * e2;
  const G4double e6 = e4 * e2;
  const G4double i2 = ionisationEv * ionisationEv;
  return (0.422377 * e2 + 0.0304043 * e4 - 0.00038106 * e6) * 1.e-6 * i2 +
         (3.858019 * e2 - 0.1667989 * e4 + 0.00157955 * e6) * 1.e-9 * i2 * ionisationEv;
}

}  // namespace

G4double ShellCorrectionOverZ(const G4Material* material, G4double eta) {
  // The clamp keeps the 1/eta^6 term bounded at low velocity; below 0.13 the value no longer
  // changes.
  const G4double x = std::max(eta, 0.13);
  const G4double* atoms = material->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    const G4Element* element = material->GetElement(static_cast<G4int>(i));
    // Electron fraction n_i Z_i / n_el times C_i / Z_i.
    sum += atoms[i] * ShellCorrection(element->GetIonisation()->GetMeanExcitationEnergy() / eV, x);
  }
  return sum / material->GetElectronDensity();
}

G4double EffectiveChargeSquareRatio(G4double charge, G4double beta) {
  const G4double z = std::abs(charge);
  // A charge magnitude up to one, fractional ones included, gets no reduction. The charge is
  // compared in units of the elementary charge.
  if (z <= 1.) return 1.;
  if (z == 2.) {
    // Helium: 1 - exp(-(0.7446 + 0.1429 B + 0.01562 B^2 - 0.00267 B^3 + 1.35e-6 B^8)),
    // B = ln(T / (keV/u)).
    const G4double gamma = 1. / std::sqrt(1. - beta * beta);
    // Kinetic energy per atomic mass unit is (gamma - 1) amu c^2, expressed in keV and held at 1
    // keV or more, so B is never negative.
    const G4double b = std::log(std::max((gamma - 1.) * amu_c2 / keV, 1.));
    const G4double b2 = b * b;
    const G4double sum =
        0.7446 + 0.1429 * b + 0.01562 * b2 - 0.00267 * b2 * b + 1.35e-6 * b2 * b2 * b2 * b2;
    return 1. - std::exp(-sum);
  }
  // Used for every other charge above one, including non-integers such as 1.5. For z = 6 and beta
  // = 0.1 the exponent is 125 x 0.1 / 3.30 = 3.79, giving a ratio of 0.977 and a result of 0.955.
  const G4double ratio = 1. - std::exp(-125. * beta / std::cbrt(z * z));
  return ratio * ratio;
}

}  // namespace detail
