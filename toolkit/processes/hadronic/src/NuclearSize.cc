/*
 * Small helpers for the cross sections. An element's mass number comes from the material if that Z
 * is in it, otherwise from the NIST mean atomic mass. The helpers also give a radius r0 A^(1/3)
 * and the reduced centre-of-mass wavelength of a projectile on a nucleus at rest. The last helper
 * is linear interpolation in a table of (x, y) rows sorted by x and clamped at both ends.
 */
#include "detail/NuclearSize.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

G4double ElementMassNumber(G4int Z, const G4Material* material) {
  if (material != nullptr) {
    for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
      const G4Element* element = material->GetElement(static_cast<G4int>(i));
      if (element->GetZasInt() == Z) return element->GetN();
    }
  }
  return G4NistManager::Instance()->GetAtomicMassAmu(Z);
}

G4double NuclearRadius(G4double A, G4double r0) {
  return r0 * std::cbrt(A);
}

G4double ReducedWavelength(const G4DynamicParticle* particle, G4double A) {
  const G4double m = particle->GetMass();
  const G4double M = A * amu_c2;
  const G4double T = particle->GetKineticEnergy();
  // Centre-of-mass momentum: p_lab M / sqrt(s).
  const G4double pLab = std::sqrt(T * (T + 2. * m));
  const G4double sqrtS = std::sqrt(m * m + M * M + 2. * M * (T + m));
  // Momentum floored at 1e-9 MeV, so a particle at rest gives a large but finite wavelength.
  const G4double pCm = std::max(pLab * M / sqrtS, 1e-9 * MeV);
  return hbarc / pCm;
}

G4double InterpolateTable(const G4double (*table)[2], std::size_t size, G4double x) {
  if (x <= table[0][0]) return table[0][1];
  if (x >= table[size - 1][0]) return table[size - 1][1];
  std::size_t i = 1;
  while (table[i][0] < x) ++i;
  const G4double t = (x - table[i - 1][0]) / (table[i][0] - table[i - 1][0]);
  return table[i - 1][1] + t * (table[i][1] - table[i - 1][1]);
}

}  // namespace detail
