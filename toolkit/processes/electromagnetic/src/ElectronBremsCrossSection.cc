/*
 * Computes the electron bremsstrahlung spectrum k dsigma/dk per atom. The unscreened Born formula
 * 3BN is corrected by the Elwert factor on the nuclear (Z^2) term. Screening is subtracted from
 * both the nuclear and the atomic-electron (Z) terms, and a Coulomb correction from the nuclear
 * term. MakeBremsElement precomputes the per-element constants. ElectronBremsCrossSection keeps
 * one element per material component with its atom density and applies a plasma suppression. It
 * integrates the spectrum over ln k for the number of photons above a cut, and over k below the
 * cut for the energy lost.
 */
#include "detail/ElectronBremsCrossSection.hh"

#include <algorithm>
#include <cmath>

#include "G4Element.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/EmQuadrature.hh"

namespace detail {

namespace {

// Tsai (1974), Table B.2: radiation logarithms Lrad and L'rad of the elements below Z = 5, where
// the Thomas-Fermi model does not hold; heavier elements use ln(184.15 Z^-1/3), ln(1194 Z^-2/3).
constexpr G4double kLightLrad[5][2] = {
    {0., 0.}, {5.31, 6.144}, {4.79, 5.621}, {4.74, 5.805}, {4.71, 5.924}};

// Thomas-Fermi-Moliere screening functions of Tsai (1974) eqs. 3.38-3.41: phi1, and phi1 - phi2.
G4double ScreeningPhi1(G4double gamma) {
  return 20.863 - 2. * std::log(1. + sqr(0.55846 * gamma)) -
         4. * (1. - 0.6 * std::exp(-0.9 * gamma) - 0.4 * std::exp(-1.5 * gamma));
}
G4double ScreeningPhiDifference(G4double gamma) {
  return 2. / 3. / (1. + 6.5 * gamma + 6. * gamma * gamma);
}
G4double ScreeningPsi1(G4double epsilon) {
  return 28.340 - 2. * std::log(1. + sqr(3.621 * epsilon)) -
         4. * (1. - 0.7 * std::exp(-8. * epsilon) - 0.3 * std::exp(-29.2 * epsilon));
}
G4double ScreeningPsiDifference(G4double epsilon) {
  return 2. / 3. / (1. + 40. * epsilon + 400. * epsilon * epsilon);
}

// Koch and Motz formula 3BN: k dsigma/dk / (Z^2 alpha r_e^2), energies in units of m c^2.
G4double BornUnscreened(G4double E0, G4double k) {
  const G4double E = E0 - k;
  const G4double p0 = std::sqrt(E0 * E0 - 1.);
  const G4double p = std::sqrt(E * E - 1.);
  const G4double p02 = p0 * p0;
  const G4double p2 = p * p;
  // L is the logarithm of the 3BN formula, with every energy in units of m c^2.
  const G4double L = 2. * std::log((E0 * E + p0 * p - 1.) / k);
  // ln((E + p) / (E - p)) = 2 ln(E + p), since (E + p)(E - p) = 1: no cancellation at high E.
  const G4double eps0 = 2. * std::log(E0 + p0);
  const G4double eps = 2. * std::log(E + p);
  const G4double p03 = p02 * p0;
  const G4double p3 = p2 * p;
  return (p / p0) *
         (4. / 3. - 2. * E0 * E * (p2 + p02) / (p2 * p02) + eps0 * E / p03 + eps * E0 / p3 -
          eps * eps0 / (p0 * p) +
          L * (8. * E0 * E / (3. * p0 * p) + k * k * (E0 * E0 * E * E + p02 * p2) / (p03 * p3) +
               k / (2. * p0 * p) *
                   (eps0 * (E0 * E + p02) / p03 - eps * (E0 * E + p2) / p3 +
                    2. * k * E0 * E / (p2 * p02))));
}

// Elwert factor: the ratio of Coulomb-wave to plane-wave normalisations of the initial and
// final electron.
G4double ElwertFactor(G4double Z, G4double beta0, G4double beta) {
  const G4double a = twopi * fine_structure_const * Z;
  // expm1 keeps 1 - exp(-a/beta) accurate for small a/beta; with equal velocities the factor is 1.
  return (beta0 / beta) * (-std::expm1(-a / beta0)) / (-std::expm1(-a / beta));
}

// Weight of the Coulomb correction: 0 below 10 MeV, 1 above 50 MeV, linear in ln T between.
G4double CoulombWeight(G4double kineticEnergy) {
  // Below 10 MeV the negative log clamps to 0; at 10 sqrt(5), about 22.4 MeV, the weight is 0.5;
  // at 50 MeV it is 1.
  return std::clamp(std::log(kineticEnergy / (10. * MeV)) / std::log(5.), 0., 1.);
}

}  // namespace

// Builds the per-element constants, including a NIST element lookup on every call. For Z of 5 and
// above, c and cElectron stay 1, so both log shifts are 0.
BremsElement MakeBremsElement(G4int Z) {
  const G4Element* element = G4NistManager::Instance()->FindOrBuildElement(Z);
  BremsElement data;
  data.Z = Z;
  data.logZ = std::log(static_cast<G4double>(Z));
  data.coulomb = element->GetfCoulomb();
  const G4double z13 = std::cbrt(static_cast<G4double>(Z));
  // For Z < 5 the screening radii are rescaled so that the complete-screening limits are
  // Tsai's Lrad and L'rad while the unscreened limit stays put.
  G4double c = 1.;
  G4double cElectron = 1.;
  if (Z < 5) {
    // With c = 184.15 Z^-1/3 / exp(Lrad), ln(184.15 Z^-1/3) - ln c equals Lrad; row 0 of the table
    // is never read for Z from 1 to 4.
    c = 184.15 / z13 / std::exp(kLightLrad[Z][0]);
    cElectron = 1194. / (z13 * z13) / std::exp(kLightLrad[Z][1]);
  }
  // gamma and epsilon in BremsSpectrumPerAtom are these scales times k/(E0 E).
  data.gammaScale = 100. / z13 / c;
  data.epsilonScale = 100. / (z13 * z13) / cElectron;
  data.logScreeningShift = 4. * std::log(c);
  data.logScreeningShiftE = 4. * std::log(cElectron);
  return data;
}

G4double BremsSpectrumPerAtom(const BremsElement& element, G4double kineticEnergy, G4double k) {
  // Returns 0 outside the open interval (0, T), and also for NaN input, because the test is
  // negated.
  if (!(k > 0. && k < kineticEnergy)) return 0.;
  const G4double E0 = kineticEnergy / electron_mass_c2 + 1.;
  const G4double kk = k / electron_mass_c2;
  const G4double E = E0 - kk;
  const G4double born = BornUnscreened(E0, kk);
  const G4double beta0 = std::sqrt(1. - 1. / (E0 * E0));
  const G4double beta = std::sqrt(1. - 1. / (E * E));
  const G4double elwert = ElwertFactor(element.Z, beta0, beta);

  // Screening: the unscreened high-energy form minus Tsai's screened one.
  const G4double y = kk / E0;
  const G4double reduced = kk / (E0 * E);
  const G4double gamma = element.gammaScale * reduced;
  const G4double epsilon = element.epsilonScale * reduced;
  const G4double phi1 = ScreeningPhi1(gamma) - element.logScreeningShift;
  const G4double psi1 = ScreeningPsi1(epsilon) - element.logScreeningShiftE;
  const G4double unscreened = 4. * std::log(2. / reduced) - 2.;
  const G4double a = 4. / 3. - 4. / 3. * y + y * y;
  // Clamped at 0 so that screening only lowers the Born term and never adds to it.
  const G4double screeningNucleus = std::max(a * (unscreened - (phi1 - 4. / 3. * element.logZ)) -
                                                 2. / 3. * (1. - y) * ScreeningPhiDifference(gamma),
                                             0.);
  const G4double screeningElectrons =
      std::max(a * (unscreened - (psi1 - 8. / 3. * element.logZ)) -
                   2. / 3. * (1. - y) * ScreeningPsiDifference(epsilon),
               0.);
  const G4double coulomb = CoulombWeight(kineticEnergy) * a * 4. * element.coulomb;
  const G4double Z = element.Z;
  const G4double value =
      Z * Z * (born * elwert - screeningNucleus - coulomb) + Z * (born - screeningElectrons);
  // A negative total is clamped to 0; the result is k dsigma/dk in units where the 3BN value is
  // scaled by alpha r_e^2.
  return std::max(value, 0.) * fine_structure_const * classic_electr_radius * classic_electr_radius;
}

// Element data and atom densities are pushed in the material's element order, so the two vectors
// share an index.
ElectronBremsCrossSection::ElectronBremsCrossSection(const G4Material& material)
    : fPlasmaEnergy2(sqr(material.GetIonisation()->GetPlasmaEnergy())) {
  const G4double* densities = material.GetVecNbOfAtomsPerVolume();
  for (std::size_t i = 0; i < material.GetNumberOfElements(); ++i) {
    fElements.push_back(MakeBremsElement(material.GetElement(i)->GetZasInt()));
    fAtomDensities.push_back(densities[i]);
  }
}

G4double ElectronBremsCrossSection::SpectrumPerVolume(G4double kineticEnergy, G4double k) const {
  G4double sum = 0.;
  for (std::size_t i = 0; i < fElements.size(); ++i) {
    sum += fAtomDensities[i] * BremsSpectrumPerAtom(fElements[i], kineticEnergy, k);
  }
  // kp is the plasma energy times the electron's Lorentz factor; the factor k^2/(k^2 + kp^2)
  // halves the spectrum at k = kp and tends to 1 far above it.
  const G4double kp2 = fPlasmaEnergy2 * sqr(1. + kineticEnergy / electron_mass_c2);
  return sum * k * k / (k * k + kp2);
}

G4double ElectronBremsCrossSection::CrossSectionPerVolume(G4double kineticEnergy,
                                                          G4double cut) const {
  // The integral of k dsigma/dk over ln k is the number of photons from cut to T; IntegrateOverLog
  // returns 0 unless 0 < cut < T.
  return IntegrateOverLog([&](G4double k) { return SpectrumPerVolume(kineticEnergy, k); }, cut,
                          kineticEnergy, kTableTolerance);
}

G4double ElectronBremsCrossSection::EnergyLossPerVolume(G4double kineticEnergy,
                                                        G4double cut) const {
  // The integral of k dsigma/dk over k is the energy radiated below the cut.
  return Integrate([&](G4double k) { return SpectrumPerVolume(kineticEnergy, k); }, 0.,
                   std::min(cut, kineticEnergy), kTableTolerance);
}

G4double ElectronBremsCrossSection::CrossSectionPerAtom(G4int Z, G4double kineticEnergy,
                                                        G4double cut) {
  // Rebuilds the element on every call, so each call also pays for the element lookup.
  const BremsElement element = MakeBremsElement(Z);
  return IntegrateOverLog(
      [&](G4double k) { return BremsSpectrumPerAtom(element, kineticEnergy, k); }, cut,
      kineticEnergy);
}

G4double ElectronBremsCrossSection::EnergyLossPerAtom(G4int Z, G4double kineticEnergy,
                                                      G4double cut) {
  const BremsElement element = MakeBremsElement(Z);
  return Integrate([&](G4double k) { return BremsSpectrumPerAtom(element, kineticEnergy, k); }, 0.,
                   std::min(cut, kineticEnergy));
}

}  // namespace detail
