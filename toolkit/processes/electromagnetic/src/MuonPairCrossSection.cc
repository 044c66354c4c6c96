/*
 * Muon pair production into an electron and a positron, for one material. For a pair energy eps,
 * the density in the energy asymmetry rho is integrated up to MaxAsymmetry with a 16-point
 * Gauss-Legendre rule. That density has an electron term and a muon term, and Kelner's Zeta covers
 * atomic electrons. Per-element Z and atom densities sit in parallel vectors. The cross section
 * and energy loss integrate the volume spectrum above and below an energy cut.
 */
#include "detail/MuonPairCrossSection.hh"

#include <cmath>

#include "G4Material.hh"
#include "G4PhysicalConstants.hh"
#include "detail/EmQuadrature.hh"

namespace detail {

namespace {

const G4double kSqrtE = std::sqrt(std::exp(1.));
constexpr G4double kB = 183.;

// Kelner's correction for pair production on the atomic electrons: Z^2 -> Z (Z + zeta).
G4double Zeta(G4double Z, G4double totalEnergy, G4double mass) {
  const G4double x = totalEnergy / mass;
  const G4double numerator = 0.073 * std::log(x / (1. + 1.95e-5 * std::cbrt(Z * Z) * x)) - 0.26;
  // At low muon energy the numerator is not positive and the correction is dropped.
  if (numerator <= 0.) return 0.;
  return numerator / (0.058 * std::log(x / (1. + 5.3e-5 * std::cbrt(Z) * x)) - 0.14);
}

}  // namespace

MuonPairCrossSection::MuonPairCrossSection(const G4Material& material, G4double mass)
    : fMass(mass) {
  for (std::size_t i = 0; i < material.GetNumberOfElements(); ++i) {
    fZ.push_back(material.GetElement(i)->GetZ());
    fAtomDensities.push_back(material.GetVecNbOfAtomsPerVolume()[i]);
  }
}

G4double MuonPairCrossSection::MaxAsymmetry(G4double totalEnergy, G4double eps) const {
  const G4double me = electron_mass_c2;
  // Zero at or below 4 me, where the square root below vanishes, and at or above the full energy.
  if (!(eps > 4. * me && eps < totalEnergy)) return 0.;
  const G4double v = eps / totalEnergy;
  // For eps = 40 me the root is sqrt(0.9) = 0.949. The first factor reaches zero as eps approaches
  // E - 6 m^2 / E.
  const G4double rho = (1. - 6. * fMass * fMass / (totalEnergy * totalEnergy * (1. - v))) *
                       std::sqrt(1. - 4. * me / eps);
  return std::max(rho, 0.);
}

G4double MuonPairCrossSection::AsymmetryDensity(G4double Z, G4double totalEnergy, G4double eps,
                                                G4double rho) const {
  const G4double me = electron_mass_c2;
  const G4double E = totalEnergy;
  const G4double v = eps / E;
  const G4double r2 = rho * rho;
  const G4double beta = v * v / (2. * (1. - v));
  const G4double xi = sqr(fMass * v / (2. * me)) * (1. - r2) / (1. - v);
  // xi tends to zero as |rho| reaches one, and this return keeps the 1/xi terms below finite.
  if (!(xi > 0.)) return 0.;
  const G4double Z13 = std::cbrt(Z);
  const G4double screen = kB / Z13;
  const G4double Ye = (5. - r2 + 4. * beta * (1. + r2)) /
                      (2. * (1. + 3. * beta) * std::log(3. + 1. / xi) - r2 - 2. * beta * (2. - r2));
  const G4double Ymu = (4. + r2 + 3. * beta * (1. + r2)) /
                       ((1. + r2) * (1.5 + 2. * beta) * std::log(3. + xi) + 1. - 1.5 * r2);
  const G4double recoil = 2. * me * kSqrtE * screen / (E * v * (1. - r2));
  const G4double Le =
      std::log(screen * std::sqrt((1. + xi) * (1. + Ye)) / (1. + recoil * (1. + xi) * (1. + Ye))) -
      0.5 * std::log(1. + sqr(1.5 * me / fMass * Z13) * (1. + xi) * (1. + Ye));
  const G4double Lmu = std::log(fMass / me * screen * std::sqrt((1. + 1. / xi) * (1. + Ymu)) /
                                (1. + recoil * (1. + xi) * (1. + Ymu))) -
                       std::log(1.5 * Z13 * std::sqrt((1. + 1. / xi) * (1. + Ymu)));
  const G4double phiE = (((2. + r2) * (1. + beta) + xi * (3. + r2)) * std::log1p(1. / xi) +
                         (1. - r2 - beta) / (1. + xi) - (3. + r2)) *
                        Le;
  const G4double phiMu =
      (((1. + r2) * (1. + 1.5 * beta) - (1. + 2. * beta) * (1. - r2) / xi) * std::log1p(xi) +
       xi * (1. - r2 - beta) / (1. + xi) + (1. + 2. * beta) * (1. - r2)) *
      Lmu;
  // Each term is clamped at zero, and the muon term is suppressed by (me / m)^2.
  return std::max(phiE, 0.) + sqr(me / fMass) * std::max(phiMu, 0.);
}

G4double MuonPairCrossSection::SpectrumPerAtom(G4double Z, G4double kineticEnergy,
                                               G4double eps) const {
  const G4double E = kineticEnergy + fMass;
  // Same nuclear-size upper limit as in muon bremsstrahlung.
  if (!(eps < E - 0.75 * kSqrtE * fMass * std::cbrt(Z))) return 0.;
  const G4double rhoMax = MaxAsymmetry(E, eps);
  if (!(rhoMax > 0.)) return 0.;
  // rho = rhoMax (1 - (1 - s)^2) puts the nodes where the density falls to zero at rhoMax.
  static const GaussLegendre rule(16);
  const G4double integral = rule.Integrate(
      [&](G4double s) {
        const G4double w = 1. - s;
        // 2 rhoMax w is drho/ds; it vanishes at s = 1, so the nodes bunch towards rhoMax.
        return AsymmetryDensity(Z, E, eps, rhoMax * (1. - w * w)) * 2. * rhoMax * w;
      },
      0., 1.);
  const G4double v = eps / E;
  // The density is even in rho: twice the integral from 0.
  return 4. / (3. * pi) * Z * (Z + Zeta(Z, E, fMass)) *
         sqr(fine_structure_const * classic_electr_radius) * (1. - v) * integral;
}

G4double MuonPairCrossSection::SpectrumPerVolume(G4double kineticEnergy, G4double eps) const {
  G4double sum = 0.;
  for (std::size_t i = 0; i < fZ.size(); ++i) {
    sum += fAtomDensities[i] * SpectrumPerAtom(fZ[i], kineticEnergy, eps);
  }
  return sum;
}

G4double MuonPairCrossSection::MinPairEnergy() const {
  // Equal to the lower edge where MaxAsymmetry turns positive.
  return 4. * electron_mass_c2;
}

G4double MuonPairCrossSection::MaxPairEnergy(G4double kineticEnergy) const {
  // The lightest element has the highest limit; an empty material is treated as Z = 1.
  G4double lightest = fZ.empty() ? 1. : fZ.front();
  for (G4double Z : fZ) lightest = std::min(lightest, Z);
  return kineticEnergy + fMass - 0.75 * kSqrtE * fMass * std::cbrt(lightest);
}

G4double MuonPairCrossSection::CrossSectionPerVolume(G4double kineticEnergy, G4double cut) const {
  // The lower limit never falls below 4 me.
  return IntegrateOverLog([&](G4double eps) { return SpectrumPerVolume(kineticEnergy, eps); },
                          std::max(cut, MinPairEnergy()), MaxPairEnergy(kineticEnergy));
}

G4double MuonPairCrossSection::EnergyLossPerVolume(G4double kineticEnergy, G4double cut) const {
  // In ln eps: the spectrum is steep near the threshold.
  return IntegrateOverLog([&](G4double eps) { return eps * SpectrumPerVolume(kineticEnergy, eps); },
                          MinPairEnergy(), std::min(cut, MaxPairEnergy(kineticEnergy)));
}

}  // namespace detail
