// ComptonScatteringFunction: the incoherent scattering function S(q, Z) of one element, which
// suppresses Compton scattering on bound electrons at small momentum transfer q (Waller and
// Hartree; tabulated by Hubbell et al., J. Phys. Chem. Ref. Data 4 (1975) 471). Modelled as
// three hydrogen-like shells,
//   S(q, Z) / Z = sum_j w_j [1 - (1 + (r_j q)^2)^-4],  sum_j w_j = 1,
// each with the exact 1s form factor of hydrogen (r = a0 / 2 for hydrogen itself). The radii
// r_j and weights w_j are fitted per element to XCOM's incoherent cross section
// (data/em/fit_compton_scattering_function.py); the cross section then agrees with XCOM within
// 1.1% from 30 keV and 3% from 5 keV for every Z = 1-100 (0.5% from 30 keV for Z <= 55).
#ifndef detail_ComptonScatteringFunction_hh
#define detail_ComptonScatteringFunction_hh

#include <array>

#include "globals.hh"

namespace detail {

struct ComptonScatteringFunction {
  static constexpr std::size_t kShells = 3;
  G4double Z = 0.;
  std::array<G4double, kShells> radius{};  // length
  std::array<G4double, kShells> weight{};

  // S(q, Z) / Z for the momentum transfer q (inverse length, q = 2 E sin(theta / 2) / hbar c).
  G4double Fraction(G4double momentumTransfer) const;
};

// From the fitted parameters compiled in for Z = 1-100.
ComptonScatteringFunction BuildComptonScatteringFunction(G4int Z);

}  // namespace detail

#endif
