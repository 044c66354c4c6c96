#include "detail/MesicAtom.hh"

#include <cmath>

#include "G4NucleiProperties.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace detail {

namespace {

G4double ReducedMass(G4double mass, G4int Z, G4int A) {
  const G4double nucleus = G4NucleiProperties::GetNuclearMass(A, Z);
  return mass * nucleus / (mass + nucleus);
}

// Mean potential energy of the state exp(-r/a) in the field of a uniform sphere of radius R
// and charge Z (Simpson's rule on [0, 20 a]).
G4double MeanPotential(G4double a, G4double R, G4int Z) {
  const G4double strength = Z * fine_structure_const * hbarc;
  constexpr G4int steps = 400;
  const G4double h = 20. * a / steps;
  G4double sum = 0.;
  for (G4int i = 1; i <= steps; ++i) {
    const G4double r = i * h;
    const G4double potential =
        r > R ? -strength / r : -strength * (3. - r * r / (R * R)) / (2. * R);
    const G4double density = 4. / (a * a * a) * r * r * std::exp(-2. * r / a);
    const G4double weight = (i == steps) ? 1. : (i % 2 == 1 ? 4. : 2.);
    sum += weight * density * potential;
  }
  return sum * h / 3.;
}

}  // namespace

G4double MesicAtomBinding1s(G4double mass, G4int Z, G4int A) {
  const G4double mu = ReducedMass(mass, Z, A);
  const G4double bohr = hbarc / (Z * fine_structure_const * mu);
  const G4double R = 1.2 * fermi * std::cbrt(static_cast<G4double>(A));
  auto energy = [&](G4double a) {
    return hbarc * hbarc / (2. * mu * a * a) + MeanPotential(a, R, Z);
  };
  // Golden-section search of the minimum between a tenth of and twice the Bohr radius.
  const G4double ratio = 0.5 * (std::sqrt(5.) - 1.);
  G4double low = 0.1 * bohr;
  G4double high = 2.0 * bohr;
  G4double x1 = high - ratio * (high - low);
  G4double x2 = low + ratio * (high - low);
  G4double e1 = energy(x1);
  G4double e2 = energy(x2);
  for (G4int i = 0; i < 60; ++i) {
    if (e1 < e2) {
      high = x2;
      x2 = x1;
      e2 = e1;
      x1 = high - ratio * (high - low);
      e1 = energy(x1);
    } else {
      low = x1;
      x1 = x2;
      e1 = e2;
      x2 = low + ratio * (high - low);
      e2 = energy(x2);
    }
  }
  return -std::min(e1, e2);
}

G4double MesicAtomBinding2p(G4double mass, G4int Z, G4int A) {
  const G4double za = Z * fine_structure_const;
  return 0.125 * za * za * ReducedMass(mass, Z, A);
}

G4double SampleBoundMomentum(G4double reducedMass, G4double binding) {
  const G4double p0 = std::sqrt(2. * reducedMass * binding);
  // x^2 / (1 + x^2)^4 peaks at x = 1/sqrt(3) with 27/256; sampled on [0, 10].
  constexpr G4double peak = 27. / 256.;
  for (G4int i = 0; i < 1000; ++i) {
    const G4double x = 10. * G4UniformRand();
    const G4double f = x * x / std::pow(1. + x * x, 4);
    if (G4UniformRand() * peak < f) return x * p0;
  }
  return p0 / std::sqrt(3.);
}

}  // namespace detail
