/*
 * Builds the per-element constants of Bethe-Heitler pair production: the screening constants,
 * their logs and the Coulomb correction. ComputeScreenedPairTerms maps the energy fraction x to
 * the screening variable delta. It returns the first and second nuclear and electron terms, each a
 * quarter of the screening function phi or psi minus the log of its screening constant.
 * BetheHeitlerSampler weighs these terms by Z^2 and Z.
 */
#include "detail/BetheHeitlerElement.hh"

#include <cmath>

#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"

namespace detail {
namespace {

// Tsai's Table B.2: L_rad and L'_rad of H, He, Li and Be from Hartree-Fock form factors.
constexpr G4double kLightRadiationLogs[4][2] = {
    {5.31, 6.144}, {4.79, 5.621}, {4.74, 5.805}, {4.71, 5.924}};

G4double Phi1(G4double gamma) {
  return 20.863 - 2. * std::log(1. + 0.55846 * 0.55846 * gamma * gamma) -
         4. * (1. - 0.6 * std::exp(-0.9 * gamma) - 0.4 * std::exp(-1.5 * gamma));
}

// phi2 = phi1 - Phi2Difference, psi2 = psi1 - Psi2Difference.
G4double Phi2Difference(G4double gamma) {
  // Non-negative for gamma >= 0, so each second term never exceeds its first, which the sampler's
  // rejection bound relies on.
  return 2. / 3. / (1. + 6.5 * gamma + 6. * gamma * gamma);
}

G4double Psi1(G4double epsilon) {
  return 28.340 - 2. * std::log(1. + 3.621 * 3.621 * epsilon * epsilon) -
         4. * (1. - 0.7 * std::exp(-8. * epsilon) - 0.3 * std::exp(-29.2 * epsilon));
}

G4double Psi2Difference(G4double epsilon) {
  return 2. / 3. / (1. + 40. * epsilon + 400. * epsilon * epsilon);
}

}  // namespace

BetheHeitlerElement BuildBetheHeitlerElement(G4int Z, G4double nucleusMass) {
  if (Z < 1 || Z > 100) {
    G4ExceptionDescription ed;
    ed << "no pair-production data for Z = " << Z << " (1-100)";
    G4Exception("detail::BuildBetheHeitlerElement()", "em0050", FatalException, ed);
  }
  BetheHeitlerElement element;
  element.Z = Z;
  if (Z <= 4) {
    // The complete-screening limits phi1(0) / 4 = ln 184.15 and psi1(0) / 4 = ln 1194.
    element.nuclearScreening = 184.15 * std::exp(-kLightRadiationLogs[Z - 1][0]);
    element.electronScreening = 1194. * std::exp(-kLightRadiationLogs[Z - 1][1]);
  } else {
    element.nuclearScreening = std::cbrt(static_cast<G4double>(Z));
    element.electronScreening = element.nuclearScreening * element.nuclearScreening;
  }
  element.logNuclearScreening = std::log(element.nuclearScreening);
  element.logElectronScreening = std::log(element.electronScreening);
  const G4double a2 = fine_structure_const * fine_structure_const * Z * Z;
  // A series in a2 = (alpha Z)^2; for Z = 82, a2 = 0.358 gives 0.332.
  element.coulomb =
      a2 * (1. / (1. + a2) + 0.20206 - 0.0369 * a2 + 0.0083 * a2 * a2 - 0.002 * a2 * a2 * a2);
  element.nucleusMass = nucleusMass;
  return element;
}

ScreenedPairTerms ComputeScreenedPairTerms(const BetheHeitlerElement& element,
                                           G4double photonEnergy, G4double x) {
  // delta grows towards either end of x and falls with photon energy; gamma and epsilon divide it
  // by the nuclear and electron screening constants.
  const G4double delta = 100. * electron_mass_c2 / (photonEnergy * x * (1. - x));
  const G4double gamma = delta / element.nuclearScreening;
  const G4double epsilon = delta / element.electronScreening;
  const G4double nuclear1 = 0.25 * Phi1(gamma) - element.logNuclearScreening;
  const G4double electron1 = 0.25 * Psi1(epsilon) - element.logElectronScreening;
  return {nuclear1, nuclear1 - 0.25 * Phi2Difference(gamma), electron1,
          electron1 - 0.25 * Psi2Difference(epsilon)};
}

}  // namespace detail
