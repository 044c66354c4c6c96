// GaussLegendre: fixed-order Gauss-Legendre quadrature over an interval (nodes and weights from
// GSL's gsl_integration_glfixed_table), for the cross-section integrals done at initialisation.
#ifndef detail_GaussLegendre_hh
#define detail_GaussLegendre_hh

#include <gsl/gsl_integration.h>

#include <cstddef>
#include <memory>

namespace detail {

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
