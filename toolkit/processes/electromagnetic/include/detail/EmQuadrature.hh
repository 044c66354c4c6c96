// EmQuadrature: adaptive Gauss-Kronrod integration (GSL's QAG, 21-point rule) of a function of
// one variable, for the cross-section and energy-loss integrals that electromagnetic models
// evaluate while their tables are built. Not for the stepping loop: it allocates a workspace.
// Also fixed-order Gauss-Legendre rules (nodes and weights from GSL's
// gsl_integration_glfixed_table) for smooth inner integrals; these allocate nothing once built.
#ifndef detail_EmQuadrature_hh
#define detail_EmQuadrature_hh

#include <gsl/gsl_integration.h>

#include <cstddef>
#include <functional>
#include <memory>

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

// A fixed Gauss-Legendre rule of the given order; build it once (a static) and use it anywhere.
class GaussLegendre {
 public:
  explicit GaussLegendre(std::size_t order);

  // Calls visit(x, w) for every node x and weight w on [a, b].
  template <class Visitor>
  void ForEachNode(double a, double b, Visitor&& visit) const {
    for (std::size_t i = 0; i < fTable->n; ++i) {
      double x = 0.;
      double w = 0.;
      gsl_integration_glfixed_point(a, b, i, &x, &w, fTable.get());
      visit(x, w);
    }
  }

  template <class Function>
  double Integrate(Function&& f, double a, double b) const {
    double sum = 0.;
    ForEachNode(a, b, [&](double x, double w) { sum += w * f(x); });
    return sum;
  }

 private:
  struct Free {
    void operator()(gsl_integration_glfixed_table* table) const {
      gsl_integration_glfixed_table_free(table);
    }
  };
  std::unique_ptr<gsl_integration_glfixed_table, Free> fTable;
};

}  // namespace detail

#endif
