// RayleighFormFactor: the atomic form factor of one element as Rayleigh scattering needs it,
// Phi(u) = F^2(q, Z) / Z^2 with u = (q a0)^2, q = 2 (E / hbar c) sin(theta / 2) (Hubbell and
// Overbo, J. Phys. Chem. Ref. Data 8 (1979) 69, whose form factors XCOM's coherent cross section
// integrates). Phi = 1 below the first node and a power law between nodes and beyond the last;
// the node values are fitted per element to XCOM's coherent cross section
// (data/em/fit_rayleigh_form_factor.py), which they reproduce within 5.5% for Z <= 12 and 3%
// for Z >= 13 from 1 keV to 5 MeV. The integral of Phi over u is tabulated at the nodes, so that
// u can be drawn from Phi by inversion.
#ifndef detail_RayleighFormFactor_hh
#define detail_RayleighFormFactor_hh

#include <array>

#include "globals.hh"

namespace detail {

struct RayleighFormFactor {
  static constexpr std::size_t kNodes = 26;
  std::array<G4double, kNodes> u{};
  std::array<G4double, kNodes> phi{};
  std::array<G4double, kNodes> slope{};     // d ln Phi / d ln u above each node
  std::array<G4double, kNodes> integral{};  // of Phi from 0 to each node

  G4double Phi(G4double u) const;
  // Integral of Phi from 0 to `u`, and its inverse.
  G4double Integral(G4double u) const;
  G4double InverseIntegral(G4double value) const;
};

// From the fitted nodes compiled in for Z = 1-100.
RayleighFormFactor BuildRayleighFormFactor(G4int Z);

// Rayleigh (coherent) cross section per atom: XCOM's, 1 keV - 100 GeV, extrapolated beyond.
G4double RayleighCrossSectionPerAtom(G4int Z, G4double energy);

}  // namespace detail

#endif
