// EmQuadrature: adaptive Gauss-Kronrod integration (GSL's QAG, 21-point rule) of a function of
// one variable, for the cross-section and energy-loss integrals that electromagnetic models
// evaluate while their tables are built. Not for the stepping loop: it allocates a workspace.
// Also a fixed Gauss-Legendre rule for inner integrals.
#ifndef detail_EmQuadrature_hh
#define detail_EmQuadrature_hh

#include <functional>

#include "globals.hh"

namespace detail {

// The integral of f from a to b (0 when b <= a), to the relative tolerance relTol, or to an
// absolute tolerance of relTol / 1000 times a coarse first estimate where that is looser.
G4double Integrate(const std::function<G4double(G4double)>& f, G4double a, G4double b,
                   G4double relTol = 1e-6);

// The integral of f(x) dx / x from low to high (> 0), done in ln x: a cross section from a
// spectrum eps dsigma/deps.
G4double IntegrateOverLog(const std::function<G4double(G4double)>& f, G4double low, G4double high,
                          G4double relTol = 1e-6);

// Fixed 16-point Gauss-Legendre rule on [a, b], for smooth inner integrals.
G4double IntegrateGaussLegendre16(const std::function<G4double(G4double)>& f, G4double a,
                                  G4double b);

}  // namespace detail

#endif
