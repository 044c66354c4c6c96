/*
 * Computes the first and second transport cross sections per volume for a charged particle in a
 * material. It sums screened Rutherford terms over the material's elements, using the Z values and
 * atom densities copied at construction.
 */
#include "detail/WentzelTransport.hh"

#include <cmath>

#include "G4Material.hh"
#include "G4PhysicalConstants.hh"

namespace detail {

WentzelTransport::WentzelTransport(const G4Material& material, G4double mass, G4double charge)
    : fMass(mass), fCharge2(charge * charge) {
  for (std::size_t i = 0; i < material.GetNumberOfElements(); ++i) {
    fZ.push_back(material.GetElement(i)->GetZ());
    fAtomDensities.push_back(material.GetVecNbOfAtomsPerVolume()[i]);
  }
}

TransportCrossSections WentzelTransport::PerVolume(G4double kineticEnergy) const {
  const G4double momentum2 = kineticEnergy * (kineticEnergy + 2. * fMass);
  const G4double totalEnergy = kineticEnergy + fMass;
  const G4double beta2 = momentum2 / (totalEnergy * totalEnergy);
  // p^2 c^2 / E equals p beta c.
  const G4double pBeta = momentum2 / totalEnergy;
  TransportCrossSections sum;
  for (std::size_t i = 0; i < fZ.size(); ++i) {
    const G4double Z = fZ[i];
    // Thomas-Fermi screening radius, 0.885 a0 Z^(-1/3).
    const G4double screeningRadius = 0.885 * Bohr_radius / std::cbrt(Z);
    const G4double A = hbarc * hbarc / (4. * momentum2 * screeningRadius * screeningRadius) *
                       (1.13 + 3.76 * fCharge2 * sqr(fine_structure_const * Z) / beta2);
    // pi C with C = (z Z r_e m_e c^2 / (p beta c))^2, Z^2 -> Z (Z + 1).
    const G4double piC =
        pi * fCharge2 * Z * (Z + 1.) * sqr(classic_electr_radius * electron_mass_c2 / pBeta);
    // Both sums depend on the screening parameter A through ln(1 + 1/A); A shrinks as momentum
    // grows, which makes them rise logarithmically.
    const G4double logTerm = std::log1p(1. / A);
    sum.first += fAtomDensities[i] * 2. * piC * (logTerm - 1. / (1. + A));
    sum.second += fAtomDensities[i] * 6. * piC * ((1. + 2. * A) * logTerm - 2.);
  }
  return sum;
}

}  // namespace detail
